#pragma once

#include "output/DateTexts.h"
#include "output/Period.h"

#include <array>

namespace kovrida {

// How many days of each weekday a period holds, what that makes for a five-day and a six-day
// working week, and the working days of the production calendar (ProductionCalendar.h).
struct DayCounts {
    int total = 0;
    std::array<int, kDaysInWeek> byWeekday{};  // [0] Mondays ... [6] Sundays
    int calendarWorking = 0;
    bool calendarConfirmed = true;  // the decree of every year of the period is known

    int count(int isoDay) const { return byWeekday[isoDay - 1]; }
    int fiveDayWorking() const;  // Mondays to Fridays
    int fiveDayOff() const;      // Saturdays and Sundays
    int sixDayWorking() const;   // Mondays to Saturdays
    int sixDayOff() const;       // Sundays
    int calendarOff() const;     // days off and holidays of the production calendar
};

// The counts of a period; all zero when an end is missing or the start lies after the end.
DayCounts countDays(const Period &period);

} // namespace kovrida
