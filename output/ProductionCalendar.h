#pragma once

#include "output/Period.h"
#include "store/Dates.h"

namespace kovrida {

// The Russian production calendar of a five-day week. Days off are Saturdays and Sundays, the public
// holidays of the Labour Code (article 112: 1–6 and 8 January, 7 January, 23 February, 8 March, 1 and
// 9 May, 12 June, 4 November) and the days the government's decree of the year transfers days off to
// (DayOffTransfers.h); a Saturday or Sunday the decree transfers away is a working day. A holiday
// falling on a Saturday or Sunday makes the next working day a day off, unless it is one of the
// January holidays (which only the decree transfers) or the decree transfers it itself.
// For a year whose decree is not known only the code's rules apply: isCalendarConfirmed() says so.
// The holidays are those in force since 2013; earlier years are counted by the same rules.

bool isPublicHoliday(DayNumber day);
// False for no date.
bool isWorkingDay(DayNumber day);
// Whether the decree of the year is known.
bool isCalendarConfirmed(int year);

// The working days of a period (both ends included); 0 when an end is missing or the start lies
// after the end.
int workingDays(const Period &period);
// Whether the decree of every year the period touches is known (true for an empty period).
bool isCalendarConfirmed(const Period &period);

// The day itself when it is a working day, else the first working day after it: where a due date
// that falls on a day off moves. kNoDate for no date or beyond the last date the tables hold.
DayNumber workingDayFrom(DayNumber day);
// The day `count` working days after `day` (before it when negative; for 0, workingDayFrom(day)):
// a due date "in so many working days". kNoDate for no date or a result outside the dates the
// tables hold.
DayNumber addWorkingDays(DayNumber day, int count);

} // namespace kovrida
