#pragma once

#include "store/Dates.h"

namespace kovrida {

// Calendar steps on day numbers. Every function gives kNoDate for no date, and for a result that
// falls outside the dates the tables can hold. Weeks start on Monday.

inline constexpr int kMonthsInQuarter = 3;
inline constexpr int kQuartersInYear = 4;

// The quarter (1..4) of a month 1..12; a month outside 1..12 counts in the fourth quarter.
int quarterOfMonth(int month);

DayNumber startOfWeek(DayNumber day);
DayNumber endOfWeek(DayNumber day);

// The 1st, 10th or 20th of the month: the 1st for days 1-9, the 10th for days 10-19, the 20th
// from the 20th on.
DayNumber startOfDecade(DayNumber day);

DayNumber startOfMonth(DayNumber day);
DayNumber endOfMonth(DayNumber day);
DayNumber startOfQuarter(DayNumber day);
DayNumber endOfQuarter(DayNumber day);
DayNumber startOfYear(DayNumber day);
DayNumber endOfYear(DayNumber day);

// The same day so many months (or years) on, or back when negative; a day the month lacks becomes
// its last day (31 January + 1 month = 29 February 2024).
DayNumber addMonths(DayNumber day, int months);
DayNumber addYears(DayNumber day, int years);

// The first and last day of a month (1..12) or quarter (1..4) of a year; a quarter outside 1..3
// counts as the fourth.
DayNumber firstDayOfMonth(int year, int month);
DayNumber lastDayOfMonth(int year, int month);
DayNumber firstDayOfQuarter(int year, int quarter);
DayNumber lastDayOfQuarter(int year, int quarter);

} // namespace kovrida
