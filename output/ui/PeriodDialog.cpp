#include "output/ui/PeriodDialog.h"

#include "output/DateArithmetic.h"
#include "output/DateTexts.h"
#include "output/PeriodChoiceStore.h"
#include "output/UserPreferences.h"
#include "output/ui/DayCounterDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace kovrida {

namespace {

constexpr int kFirstYear = 1801;
constexpr int kLastYear = 9999;
constexpr int kTwoDigits = 2;
constexpr int kDecimal = 10;
const QChar kZero = u'0';

// The captions of the kinds after the first, which names the working date.
const std::array<QString, kLastPeriodKind - kFirstPeriodKind> kLaterKindTexts = {
    QStringLiteral("&2.  С начала текущей декады"),  QStringLiteral("&3.  С начала текущего месяца"),
    QStringLiteral("&4.  С начала текущего квартала"), QStringLiteral("&5.  С начала текущего года"),
    QStringLiteral("&6.  Месяц"),                    QStringLiteral("&7.  Квартал"),
    QStringLiteral("&8.  Год"),
};

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, kTwoDigits, kDecimal, kZero);
}

QString kindText(int kind, DayNumber today)
{
    if (kind == kFirstPeriodKind)
        return QStringLiteral("&1. Сегодня ") + formatDate(today) + QStringLiteral(" г.");
    return kLaterKindTexts[kind - kFirstPeriodKind - 1];
}

// A button Enter does not press, whatever has the focus: Enter is for "Да".
QPushButton *otherButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

PeriodDialog::PeriodDialog(const PeriodChoice &stored, const DateDialogContext &context, QWidget *parent)
    : QDialog(parent), mContext(context)
{
    auto *tabs = new QTabWidget(this);
    tabs->addTab(createPeriodsTab(), QStringLiteral(" &Периоды"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(createButtons());
    const PeriodChoice opening = openingChoice(stored, mContext.today);
    showChoice(opening);
    connect(mKinds, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            showChoice(choice());
    });
    for (QComboBox *list : {mMonth, mQuarter})
        connect(list, &QComboBox::currentIndexChanged, this, &PeriodDialog::showPeriod);
    connect(mYear, &QSpinBox::valueChanged, this, &PeriodDialog::showPeriod);
    mKinds->button(static_cast<int>(opening.kind))->setFocus();
}

PeriodChoice PeriodDialog::choice() const
{
    return {static_cast<PeriodKind>(mKinds->checkedId()), mMonth->currentIndex() + 1, mQuarter->currentIndex() + 1,
            mYear->value()};
}

Period PeriodDialog::period() const
{
    return periodOf(choice(), mContext.today);
}

QString PeriodDialog::daysShown() const
{
    return mDays->text();
}

QWidget *PeriodDialog::createPeriodsTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    mKinds = new QButtonGroup(page);
    for (int kind = kFirstPeriodKind; kind <= kLastPeriodKind; ++kind) {
        auto *button = new QRadioButton(kindText(kind, mContext.today), page);
        mKinds->addButton(button, kind);
        layout->addWidget(button);
    }
    mMonth = new QComboBox(page);
    for (int month = 1; month <= kMonthsInYear; ++month)
        mMonth->addItem(QStringLiteral(" ") + twoDigits(month) + QStringLiteral(" - ") + monthName(month));
    mQuarter = new QComboBox(page);
    for (int quarter = 1; quarter <= kQuartersInYear; ++quarter)
        mQuarter->addItem(QStringLiteral(" ") + twoDigits(quarter) + QStringLiteral(" квартал"));
    mYear = new QSpinBox(page);
    mYear->setRange(kFirstYear, kLastYear);
    auto *parts = new QHBoxLayout;
    parts->addWidget(mMonth);
    parts->addWidget(mQuarter);
    parts->addWidget(mYear);
    parts->addStretch();
    layout->addLayout(parts);
    mDays = new QLabel(page);
    layout->addWidget(mDays);
    return page;
}

QLayout *PeriodDialog::createButtons()
{
    auto *yes = new QPushButton(QStringLiteral("Да"), this);
    yes->setToolTip(QStringLiteral("Выполнить операцию"));
    yes->setDefault(true);
    auto *no = otherButton(QStringLiteral("Нет"), this);
    auto *days = otherButton(QStringLiteral(" &Дни"), this);
    days->setToolTip(QStringLiteral("Информация по дням в периоде"));
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    connect(days, &QPushButton::clicked, this, &PeriodDialog::showDays);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(days);
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    return buttons;
}

void PeriodDialog::showChoice(const PeriodChoice &choice)
{
    const PeriodChoice shown = endsOnWorkingDate(choice.kind) ? withWorkingDateParts(choice, mContext.today) : choice;
    {
        const QSignalBlocker kindBlocker(mKinds);
        const QSignalBlocker monthBlocker(mMonth);
        const QSignalBlocker quarterBlocker(mQuarter);
        const QSignalBlocker yearBlocker(mYear);
        mKinds->button(static_cast<int>(shown.kind))->setChecked(true);
        mMonth->setCurrentIndex(shown.month - 1);
        mQuarter->setCurrentIndex(shown.quarter - 1);
        mYear->setValue(shown.year);
    }
    mMonth->setVisible(shown.kind == PeriodKind::Month);
    mQuarter->setVisible(shown.kind == PeriodKind::Quarter);
    mYear->setVisible(!endsOnWorkingDate(shown.kind));
    showPeriod();
}

void PeriodDialog::showPeriod()
{
    const Period shown = period();
    setWindowTitle(QStringLiteral("Выбрать период с ") + formatDate(shown.start) + QStringLiteral(" г. по ") +
                   formatDate(shown.end) + QStringLiteral(" г. ?"));
    mDays->setText(QStringLiteral("Кол-во дней: ") + QString::number(shown.days()));
}

void PeriodDialog::showDays()
{
    const Period shown = period();
    openDayCounter(shown.start, shown.end, mContext, this);
}

bool askPeriod(DayNumber &start, DayNumber &end, const DateDialogContext &context, QWidget *parent)
{
    const std::unique_ptr<QSettings> preferences = openUserPreferences();
    PeriodDialog dialog(loadPeriodChoice(*preferences), context, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    savePeriodChoice(*preferences, dialog.choice());
    const Period chosen = dialog.period();
    start = chosen.start;
    end = chosen.end;
    return true;
}

} // namespace kovrida
