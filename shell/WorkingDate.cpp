/*
 * Holds the program's working date as an atomic day number that any thread may set, and falls back
 * to the system date when none is set. One shared instance serves every caller.
 */
#include "shell/WorkingDate.h"

#include <utility>

namespace kovrida {

namespace {

const QDate kFirstStartDate(1900, 1, 1);
const QDate kLastStartDate(2090, 1, 1);

DayNumber startDay(const QDate &today)
{
    // Outside the accepted range the instance starts with no date, so current() follows the system
    // date.
    return today >= kFirstStartDate && today <= kLastStartDate ? dayNumberFromDate(today) : kNoDate;
}

} // namespace

WorkingDate::WorkingDate(Today today)
    : mToday(std::move(today)), mDay(startDay(mToday()))
{
}

void WorkingDate::set(DayNumber day)
{
    mDay = dateFromDayNumber(day).isValid() ? day : kNoDate;
}

DayNumber WorkingDate::current() const
{
    const DayNumber day = mDay;
    // Reading mDay once keeps the test and the result on the same value if another thread sets it
    // in between.
    return day != kNoDate ? day : dayNumberFromDate(mToday());
}

WorkingDate &programWorkingDate()
{
    static WorkingDate date;
    return date;
}

DayNumber workingDate()
{
    return programWorkingDate().current();
}

} // namespace kovrida
