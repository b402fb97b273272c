#pragma once

#include "output/DateDialogContext.h"
#include "output/DayCounts.h"
#include "output/Period.h"

#include <QDialog>

#include <array>

class QLabel;

namespace kovrida {

class PeriodFields;

// The day counter "Расчет кол-ва дней в периоде": on the tab " &Параметры" the period with its
// calendars and the period dialog ("Выбор &периода"), the number of days in it, of each weekday,
// and the working days and days off of a five-day ("Для 5-ти дневки") and a six-day week ("Для
// 6-ти дневки"), and those of the production calendar ("По производственному календарю", with a note
// when the decree of a year of the period is not known). A start entered after the end is pulled back to the end; an end entered before
// the start is pushed to the start. It is not modal: it stays open beside the window that opened it.
class DayCounterDialog : public QDialog {
    Q_OBJECT

public:
    DayCounterDialog(const Period &period, const DateDialogContext &context, QWidget *parent = nullptr);

    Period period() const { return mPeriod; }

private:
    QWidget *createCountsTab();
    QWidget *createWeekGroup(const QString &title, QLabel *&working, QLabel *&off);
    QWidget *createCalendarGroup();
    void showPeriod(const Period &period);

    DateDialogContext mContext;
    Period mPeriod;
    PeriodFields *mPeriodFields = nullptr;
    QLabel *mTotal = nullptr;
    std::array<QLabel *, kDaysInWeek> mWeekdays{};
    QLabel *mFiveDayWorking = nullptr;
    QLabel *mFiveDayOff = nullptr;
    QLabel *mSixDayWorking = nullptr;
    QLabel *mSixDayOff = nullptr;
    QLabel *mCalendarWorking = nullptr;
    QLabel *mCalendarOff = nullptr;
    QLabel *mCalendarNote = nullptr;
};

// Opens the day counter and returns at once. A missing start becomes the context's default period
// start (today when it has none), a missing end today. The window deletes itself when closed; the
// returned pointer is for the caller to watch it, not to own it.
DayCounterDialog *openDayCounter(DayNumber start, DayNumber end, const DateDialogContext &context,
                                 QWidget *parent = nullptr);

} // namespace kovrida
