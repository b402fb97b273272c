#pragma once

#include "store/Dates.h"

namespace kovrida {

// The steps the calendar takes from the date it shows, by key or by its menu.
enum class CalendarMove {
    Today,
    PreviousDay,
    NextDay,
    PreviousWeek,
    NextWeek,
    PreviousMonth,
    NextMonth,
    PreviousYear,
    NextYear,
    WeekStart,
    WeekEnd,
    MonthStart,
    MonthEnd,
    QuarterStart,
    QuarterEnd,
    YearStart,
    YearEnd,
};

// The calendar's years: its year list starts at 1921 and ends with 2100.
inline constexpr int kCalendarFirstYear = 1921;
inline constexpr int kCalendarLastYear = 2100;

// The date the calendar can show nearest to `day`: the date itself within its years, otherwise the
// first or last day of them. No date gives `today`, brought within the years as well.
DayNumber withinCalendar(DayNumber day, DayNumber today);

// Where a step leads from `from`, kept within the calendar's years.
DayNumber moved(DayNumber from, CalendarMove move, DayNumber today);

} // namespace kovrida
