#include "output/CalendarMove.h"

#include "output/DateArithmetic.h"
#include "output/DateTexts.h"

#include <algorithm>

namespace kovrida {

namespace {

DayNumber stepFrom(DayNumber from, CalendarMove move, DayNumber today)
{
    switch (move) {
    case CalendarMove::Today:
        return today;
    case CalendarMove::PreviousDay:
        return from - 1;
    case CalendarMove::NextDay:
        return from + 1;
    case CalendarMove::PreviousWeek:
        return from - kDaysInWeek;
    case CalendarMove::NextWeek:
        return from + kDaysInWeek;
    case CalendarMove::PreviousMonth:
        return addMonths(from, -1);
    case CalendarMove::NextMonth:
        return addMonths(from, 1);
    case CalendarMove::PreviousYear:
        return addYears(from, -1);
    case CalendarMove::NextYear:
        return addYears(from, 1);
    case CalendarMove::WeekStart:
        return startOfWeek(from);
    case CalendarMove::WeekEnd:
        return endOfWeek(from);
    case CalendarMove::MonthStart:
        return startOfMonth(from);
    case CalendarMove::MonthEnd:
        return endOfMonth(from);
    case CalendarMove::QuarterStart:
        return startOfQuarter(from);
    case CalendarMove::QuarterEnd:
        return endOfQuarter(from);
    case CalendarMove::YearStart:
        return startOfYear(from);
    case CalendarMove::YearEnd:
        return endOfYear(from);
    }
    return from;
}

} // namespace

DayNumber withinCalendar(DayNumber day, DayNumber today)
{
    static const DayNumber first = firstDayOfMonth(kCalendarFirstYear, 1);
    static const DayNumber last = lastDayOfMonth(kCalendarLastYear, kMonthsInYear);
    const DayNumber shown = dateFromDayNumber(day).isValid() ? day : today;
    return dateFromDayNumber(shown).isValid() ? std::clamp(shown, first, last) : first;
}

DayNumber moved(DayNumber from, CalendarMove move, DayNumber today)
{
    const DayNumber start = withinCalendar(from, today);
    return withinCalendar(stepFrom(start, move, today), start);
}

} // namespace kovrida
