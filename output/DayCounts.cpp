#include "output/DayCounts.h"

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
    return counts;
}

} // namespace kovrida
