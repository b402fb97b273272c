#include "output/DayCounts.h"

#include "output/ProductionCalendar.h"

namespace kovrida {

namespace {

constexpr int kSaturday = 6;
constexpr int kSunday = 7;

} // namespace

int DayCounts::fiveDayWorking() const
{
    return total - fiveDayOff();
}

int DayCounts::fiveDayOff() const
{
    return count(kSaturday) + count(kSunday);
}

int DayCounts::sixDayWorking() const
{
    return total - sixDayOff();
}

int DayCounts::sixDayOff() const
{
    return count(kSunday);
}

int DayCounts::calendarOff() const
{
    return total - calendarWorking;
}

DayCounts countDays(const Period &period)
{
    DayCounts counts;
    counts.total = period.days();
    if (counts.total == 0)
        return counts;
    counts.byWeekday.fill(counts.total / kDaysInWeek);
    const int firstDay = isoWeekday(period.start);
    for (int extra = 0; extra < counts.total % kDaysInWeek; ++extra)
        ++counts.byWeekday[(firstDay - 1 + extra) % kDaysInWeek];
    counts.calendarWorking = workingDays(period);
    counts.calendarConfirmed = isCalendarConfirmed(period);
    return counts;
}

} // namespace kovrida
