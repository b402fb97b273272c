/*
 * Edits a TaxPeriod built from a date and an existing text. The dialog has one radio button per
 * kind, month, quarter and half-year lists, a year spin box and the resulting text. Each control
 * writes straight into mPeriod and then calls showPeriod. showPeriod enables the lists that
 * mPeriod reports as used and shows mPeriod's text. askTaxPeriod yields nothing unless the dialog
 * is accepted.
 */
#include "payments/ui/TaxPeriodDialog.h"

#include "framework/ui/DialogButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace kovrida {

namespace {

const QString kHelpTopic = QStringLiteral("AskPNS.htm");
// Upper bound of the year spin box, whose lower bound is 0.
constexpr int kLastYear = 9999;

// chosen is 1-based while combo indexes are 0-based, so 3 selects index 2.
QComboBox *listOf(const QStringList &items, int chosen, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->addItems(items);
    // A chosen value of 0 gives index -1 and leaves the box with no current item.
    list->setCurrentIndex(chosen - 1);
    return list;
}

} // namespace

// The lists take their starting choice from mPeriod, so this initialisation relies on mPeriod
// being declared before them.
TaxPeriodDialog::TaxPeriodDialog(const QDate &date, const QString &currentText, QWidget *parent)
    : QDialog(parent), mPeriod(date, currentText), mMonth(listOf(TaxPeriod::monthItems(), mPeriod.month(), this)),
      mQuarter(listOf(TaxPeriod::quarterItems(), mPeriod.quarter(), this)),
      mHalfYear(listOf(TaxPeriod::halfYearItems(), mPeriod.halfYear(), this)), mYear(new QSpinBox(this)),
      mResult(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Показатель налогового периода"));
    mYear->setRange(0, kLastYear);
    // This runs before valueChanged is connected, so setting the starting year does not write back
    // into mPeriod.
    mYear->setValue(mPeriod.year());
    mYear->setToolTip(QStringLiteral("Укажите год налогового периода"));
    for (const auto &[control, name] : {std::pair<QWidget *, QString>{mMonth, QStringLiteral("month")},
                                        {mQuarter, QStringLiteral("quarter")}, {mHalfYear, QStringLiteral("halfYear")},
                                        {mYear, QStringLiteral("year")}, {mResult, QStringLiteral("result")}})
        control->setObjectName(name);

    auto *lists = new QFormLayout;
    lists->addRow(QStringLiteral("&Месяц"), mMonth);
    lists->addRow(QStringLiteral("&Квартал"), mQuarter);
    lists->addRow(QStringLiteral("&Полугодие"), mHalfYear);
    lists->addRow(QStringLiteral("&Год"), mYear);
    auto *group = new QGroupBox(QStringLiteral(" Укажите налоговый период "), this);
    auto *groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(createKinds());
    groupLayout->addLayout(lists);

    auto *resultGroup = new QGroupBox(QStringLiteral(" Результат "), this);
    (new QVBoxLayout(resultGroup))->addWidget(mResult);

    DialogButtons buttons(this, kHelpTopic);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(resultGroup);
    layout->addLayout(buttons.row);

    // Each handler turns the 0-based index back into a 1-based value: index 0 is stored as 1. The
    // handlers are connected after the starting values are set, so the setup does not trigger
    // them.
    connect(mMonth, &QComboBox::currentIndexChanged, this, [this](int index) { mPeriod.setMonth(index + 1); showPeriod(); });
    connect(mQuarter, &QComboBox::currentIndexChanged, this, [this](int index) { mPeriod.setQuarter(index + 1); showPeriod(); });
    connect(mHalfYear, &QComboBox::currentIndexChanged, this, [this](int index) { mPeriod.setHalfYear(index + 1); showPeriod(); });
    connect(mYear, &QSpinBox::valueChanged, this, [this](int year) { mPeriod.setYear(year); showPeriod(); });
    // mKinds holds the buttons in kind order, so the kind's numeric value indexes it. Checking the
    // button fires its toggled handler, which sets the same kind again.
    QRadioButton *kind = mKinds.at(static_cast<std::size_t>(mPeriod.kind()));
    kind->setChecked(true);
    kind->setFocus();
    showPeriod();
}

QWidget *TaxPeriodDialog::createKinds()
{
    auto *kinds = new QWidget(this);
    auto *layout = new QVBoxLayout(kinds);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < TaxPeriod::kKindCount; ++i) {
        const auto kind = static_cast<TaxPeriod::Kind>(i);
        auto *choice = new QRadioButton(TaxPeriod::kindText(kind), kinds);
        choice->setObjectName(QStringLiteral("kind%1").arg(i));
        // In an exclusive set, toggled fires both for the button turned off and for the one turned
        // on. Only the one turned on updates mPeriod.
        connect(choice, &QRadioButton::toggled, this, [this, kind](bool on) {
            if (!on)
                return;
            mPeriod.setKind(kind);
            showPeriod();
        });
        layout->addWidget(choice);
        mKinds.push_back(choice);
    }
    return kinds;
}

void TaxPeriodDialog::showPeriod()
{
    // Each list's enabled state follows mPeriod's own answer for the current kind.
    mMonth->setEnabled(mPeriod.monthEnabled());
    mQuarter->setEnabled(mPeriod.quarterEnabled());
    mHalfYear->setEnabled(mPeriod.halfYearEnabled());
    mResult->setText(mPeriod.text());
}

std::optional<QString> askTaxPeriod(const QDate &date, const QString &currentText, QWidget *parent)
{
    TaxPeriodDialog dialog(date, currentText, parent);
    // Any close other than acceptance, Esc included, yields nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.result();
}

} // namespace kovrida
