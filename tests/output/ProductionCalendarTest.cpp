#include "output/DayCounts.h"
#include "output/DayOffTransfers.h"
#include "output/ProductionCalendar.h"

#include "output/DateArithmetic.h"
#include "tests/output/Days.h"

#include <gtest/gtest.h>

#include <array>

namespace kovrida {
namespace {

using test::day;

// The working days of each month of a five-day week as the official production calendars give them.
struct OfficialYear {
    int year;
    std::array<int, kMonthsInYear> months;
    int total;
};

TEST(ProductionCalendar, MonthsOfTheDecreeYearsHaveTheirOfficialWorkingDays)
{
    const OfficialYear years[] = {
        {2024, {17, 20, 20, 21, 20, 19, 23, 22, 21, 23, 21, 21}, 248},
        {2025, {17, 20, 21, 22, 18, 19, 23, 21, 22, 23, 19, 22}, 247},
        {2026, {15, 19, 21, 22, 19, 21, 23, 21, 22, 22, 20, 22}, 247},
    };
    for (const OfficialYear &official : years) {
        SCOPED_TRACE(official.year);
        EXPECT_TRUE(isCalendarConfirmed(official.year));
        for (int month = 1; month <= kMonthsInYear; ++month)
            EXPECT_EQ(workingDays({firstDayOfMonth(official.year, month), lastDayOfMonth(official.year, month)}),
                      official.months[month - 1]) << "month " << month;
        EXPECT_EQ(workingDays({day(official.year, 1, 1), day(official.year, 12, 31)}), official.total);
    }
}

TEST(ProductionCalendar, DaysTheRulesAndTheDecreesMake)
{
    struct Case { const char *name; DayNumber day; bool working; };
    const Case cases[] = {
        {"a holiday on a weekday", day(2024, 6, 12), false},
        {"Christmas", day(2025, 1, 7), false},
        {"a Saturday the decree makes a working day", day(2024, 11, 2), true},
        {"the day the decree moves it to", day(2024, 4, 30), false},
        {"a January holiday on a Saturday, moved by the decree", day(2024, 5, 10), false},
        {"a holiday on a Sunday moves to Monday by the code", day(2026, 3, 9), false},
        {"a holiday on a Saturday skips Sunday", day(2026, 5, 11), false},
        {"the decree moves a holiday elsewhere, not to Monday", day(2025, 2, 24), true},
        {"...to the day it names", day(2025, 5, 8), false},
        {"a plain Saturday", day(2024, 6, 15), false},
        {"a plain Monday", day(2024, 6, 17), true},
        {"without a decree: a holiday on a Saturday moves to Monday", day(2027, 5, 3), false},
        {"without a decree: January holidays on a weekend do not move", day(2027, 1, 11), true},
        {"no date", kNoDate, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isWorkingDay(c.day), c.working) << c.name;
    EXPECT_FALSE(isCalendarConfirmed(2027));
    EXPECT_TRUE(isPublicHoliday(day(2027, 11, 4)));
    EXPECT_FALSE(isPublicHoliday(day(2024, 4, 30)));
}

TEST(ProductionCalendar, DueDatesCountWorkingDays)
{
    EXPECT_EQ(addWorkingDays(day(2025, 4, 30), 1), day(2025, 5, 5));    // over 1-4 May
    EXPECT_EQ(addWorkingDays(day(2025, 5, 5), -1), day(2025, 4, 30));
    EXPECT_EQ(addWorkingDays(day(2024, 12, 27), 2), day(2025, 1, 9));   // 28.12 works, then 30.12-8.01 off
    EXPECT_EQ(addWorkingDays(day(2024, 6, 14), 5), day(2024, 6, 21));
    EXPECT_EQ(workingDayFrom(day(2025, 6, 12)), day(2025, 6, 16));       // 12-15 June off
    EXPECT_EQ(workingDayFrom(day(2024, 4, 27)), day(2024, 4, 27));       // a working Saturday
    EXPECT_EQ(workingDayFrom(kNoDate), kNoDate);
    EXPECT_EQ(addWorkingDays(day(9999, 12, 30), 5), kNoDate);
}

TEST(ProductionCalendar, EveryDecreeTransfersFromADayOffToAWorkingDayOfItsYear)
{
    for (const YearTransfers &decree : dayOffTransfers()) {
        SCOPED_TRACE(decree.year);
        EXPECT_FALSE(decree.decree.isEmpty());
        for (const DayOffTransfer &transfer : decree.transfers) {
            const DayNumber from = day(decree.year, transfer.from.month, transfer.from.day);
            const DayNumber to = day(decree.year, transfer.to.month, transfer.to.day);
            EXPECT_GE(isoWeekday(from), 6) << formatDate(from).toStdString() << " is no Saturday or Sunday";
            EXPECT_LT(isoWeekday(to), 6) << formatDate(to).toStdString() << " is no weekday";
        }
    }
}

TEST(DayCounts, CountTheProductionCalendar)
{
    const DayCounts may = countDays({day(2025, 5, 1), day(2025, 5, 31)});
    EXPECT_EQ(may.calendarWorking, 18);
    EXPECT_EQ(may.calendarOff(), 13);
    EXPECT_EQ(may.fiveDayWorking(), 22);
    EXPECT_TRUE(may.calendarConfirmed);
    EXPECT_FALSE(countDays({day(2026, 12, 1), day(2027, 1, 31)}).calendarConfirmed);
    EXPECT_EQ(countDays({day(2024, 6, 20), day(2024, 6, 10)}).calendarWorking, 0);
}

} // namespace
} // namespace kovrida
