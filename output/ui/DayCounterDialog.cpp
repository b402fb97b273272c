#include "output/ui/DayCounterDialog.h"

#include "output/ui/DateField.h"
#include "output/ui/PeriodFields.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kovrida {

namespace {

// The period the counter opens on: missing ends filled in, a start after the end pulled back.
Period openingPeriod(DayNumber start, DayNumber end, const DateDialogContext &context)
{
    const DayNumber defaultStart = context.defaultPeriodStart != kNoDate ? context.defaultPeriodStart : context.today;
    const DayNumber shownEnd = end != kNoDate ? end : context.today;
    return Period{kNoDate, shownEnd}.withStart(start != kNoDate ? start : defaultStart);
}

QLabel *countLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

DayCounterDialog::DayCounterDialog(const Period &period, const DateDialogContext &context, QWidget *parent)
    : QDialog(parent), mContext(context), mPeriod(period)
{
    setWindowTitle(QStringLiteral("Расчет кол-ва дней в периоде"));
    auto *tabs = new QTabWidget(this);
    tabs->addTab(createCountsTab(), QStringLiteral(" &Параметры"));
    auto *close = new QPushButton(QStringLiteral("&Закрыть"), this);
    close->setAutoDefault(false);  // Enter in a date field takes the date, it does not close the window
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(mPeriodFields, &PeriodFields::periodEntered, this, &DayCounterDialog::showPeriod);
    showPeriod(mPeriod);
    mPeriodFields->startField()->setFocus();
}

QWidget *DayCounterDialog::createCountsTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    mPeriodFields = new PeriodFields(mPeriod, mContext, page);
    layout->addWidget(mPeriodFields);
    mTotal = new QLabel(page);
    layout->addWidget(mTotal);
    auto *weekdays = new QFormLayout;
    for (int isoDay = 1; isoDay <= kDaysInWeek; ++isoDay) {
        mWeekdays[isoDay - 1] = countLabel(page);
        weekdays->addRow(weekdayName(isoDay, WeekdayText::Full), mWeekdays[isoDay - 1]);
    }
    layout->addLayout(weekdays);
    auto *weeks = new QHBoxLayout;
    weeks->addWidget(createWeekGroup(QStringLiteral("Для 5-ти дневки"), mFiveDayWorking, mFiveDayOff));
    weeks->addWidget(createWeekGroup(QStringLiteral("Для 6-ти дневки"), mSixDayWorking, mSixDayOff));
    layout->addLayout(weeks);
    layout->addWidget(createCalendarGroup());
    return page;
}

QWidget *DayCounterDialog::createWeekGroup(const QString &title, QLabel *&working, QLabel *&off)
{
    auto *group = new QGroupBox(title, this);
    auto *rows = new QFormLayout(group);
    working = countLabel(group);
    off = countLabel(group);
    rows->addRow(QStringLiteral("Рабочие"), working);
    rows->addRow(QStringLiteral("Выходные"), off);
    return group;
}

QWidget *DayCounterDialog::createCalendarGroup()
{
    auto *group = new QGroupBox(QStringLiteral("По производственному календарю"), this);
    auto *rows = new QFormLayout(group);
    mCalendarWorking = countLabel(group);
    mCalendarOff = countLabel(group);
    mCalendarWorking->setObjectName(QStringLiteral("calendarWorking"));
    mCalendarOff->setObjectName(QStringLiteral("calendarOff"));
    rows->addRow(QStringLiteral("Рабочие"), mCalendarWorking);
    rows->addRow(QStringLiteral("Выходные и праздничные"), mCalendarOff);
    mCalendarNote = new QLabel(QStringLiteral("Переносы выходных дней известны не за все годы периода: "
                                              "за них учтены только праздники и переносы по Трудовому кодексу."),
                               group);
    mCalendarNote->setObjectName(QStringLiteral("calendarNote"));
    mCalendarNote->setWordWrap(true);
    rows->addRow(mCalendarNote);
    return group;
}

void DayCounterDialog::showPeriod(const Period &period)
{
    mPeriod = period;
    mPeriodFields->setPeriod(period);
    const DayCounts counts = countDays(period);
    mTotal->setText(QStringLiteral("Кол-во дней в периоде: ") + QString::number(counts.total));
    for (int isoDay = 1; isoDay <= kDaysInWeek; ++isoDay)
        mWeekdays[isoDay - 1]->setNum(counts.count(isoDay));
    mFiveDayWorking->setNum(counts.fiveDayWorking());
    mFiveDayOff->setNum(counts.fiveDayOff());
    mSixDayWorking->setNum(counts.sixDayWorking());
    mSixDayOff->setNum(counts.sixDayOff());
    mCalendarWorking->setNum(counts.calendarWorking);
    mCalendarOff->setNum(counts.calendarOff());
    mCalendarNote->setVisible(!counts.calendarConfirmed);
}

DayCounterDialog *openDayCounter(DayNumber start, DayNumber end, const DateDialogContext &context, QWidget *parent)
{
    auto *counter = new DayCounterDialog(openingPeriod(start, end, context), context, parent);
    counter->setAttribute(Qt::WA_DeleteOnClose);
    counter->show();
    return counter;
}

} // namespace kovrida
