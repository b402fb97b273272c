#include "output/DayCounts.h"

#include "tests/output/Days.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using test::day;

TEST(DayCounts, OneWeekFromMondayToSunday)
{
    const DayCounts counts = countDays({day(2024, 6, 17), day(2024, 6, 23)});
    EXPECT_EQ(counts.total, 7);
    for (int isoDay = 1; isoDay <= kDaysInWeek; ++isoDay)
        EXPECT_EQ(counts.count(isoDay), 1) << isoDay;
    EXPECT_EQ(counts.fiveDayWorking(), 5);
    EXPECT_EQ(counts.fiveDayOff(), 2);
    EXPECT_EQ(counts.sixDayWorking(), 6);
    EXPECT_EQ(counts.sixDayOff(), 1);
}

TEST(DayCounts, PeriodsAcrossMonthsAndYears)
{
    struct Case { const char *name; Period period; int total; int fiveWorking; int sixOff; int thursdays; };
    const Case cases[] = {
        {"a single Sunday", {day(2024, 6, 16), day(2024, 6, 16)}, 1, 0, 1, 0},
        {"February of a leap year", {day(2024, 2, 1), day(2024, 2, 29)}, 29, 21, 4, 5},
        {"February of 1900, no leap year", {day(1900, 2, 1), day(1900, 2, 28)}, 28, 20, 4, 4},
        {"across New Year", {day(2023, 12, 28), day(2024, 1, 3)}, 7, 5, 1, 1},
        {"the leap year 2024", {day(2024, 1, 1), day(2024, 12, 31)}, 366, 262, 52, 52},
        {"the year 2023", {day(2023, 1, 1), day(2023, 12, 31)}, 365, 260, 53, 52},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DayCounts counts = countDays(c.period);
        EXPECT_EQ(counts.total, c.total);
        EXPECT_EQ(counts.fiveDayWorking(), c.fiveWorking);
        EXPECT_EQ(counts.fiveDayOff(), c.total - c.fiveWorking);
        EXPECT_EQ(counts.sixDayOff(), c.sixOff);
        EXPECT_EQ(counts.sixDayWorking(), c.total - c.sixOff);
        EXPECT_EQ(counts.count(Qt::Thursday), c.thursdays);
    }
}

TEST(DayCounts, AgreesWithCountingDayByDay)
{
    const DayNumber first = day(2023, 11, 27);
    for (DayNumber start = first; start < first + 9; ++start) {
        for (int length = 1; length <= 30; ++length) {
            const DayCounts counts = countDays({start, start + length - 1});
            std::array<int, kDaysInWeek> expected{};
            for (DayNumber d = start; d < start + length; ++d)
                ++expected[dateFromDayNumber(d).dayOfWeek() - 1];
            ASSERT_EQ(counts.byWeekday, expected) << "start " << start << ", length " << length;
        }
    }
}

TEST(DayCounts, NothingToCountWithoutAWholePeriod)
{
    for (const Period &period : {Period{kNoDate, day(2024, 1, 1)}, Period{day(2024, 1, 1), kNoDate},
                                 Period{day(2024, 1, 2), day(2024, 1, 1)}}) {
        const DayCounts counts = countDays(period);
        EXPECT_EQ(counts.total, 0);
        EXPECT_EQ(counts.byWeekday, (std::array<int, kDaysInWeek>{}));
    }
}

} // namespace
} // namespace kovrida
