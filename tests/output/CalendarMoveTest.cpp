#include "output/CalendarMove.h"

#include "tests/support/QtPrinters.h"
#include "tests/output/Days.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

using test::day;

TEST(CalendarMove, EveryStepFromADate)
{
    struct Case { const char *name; QDate from; CalendarMove move; QString expected; };
    const Case cases[] = {
        {"today", QDate(2024, 2, 29), CalendarMove::Today, u"15.06.2024"_s},
        {"previous day over the month", QDate(2024, 3, 1), CalendarMove::PreviousDay, u"29.02.2024"_s},
        {"next day over the year", QDate(2023, 12, 31), CalendarMove::NextDay, u"01.01.2024"_s},
        {"previous week", QDate(2024, 3, 5), CalendarMove::PreviousWeek, u"27.02.2024"_s},
        {"next week", QDate(2024, 2, 26), CalendarMove::NextWeek, u"04.03.2024"_s},
        {"next month from a month end", QDate(2024, 1, 31), CalendarMove::NextMonth, u"29.02.2024"_s},
        {"next month, no leap year", QDate(2023, 1, 31), CalendarMove::NextMonth, u"28.02.2023"_s},
        {"previous month over the year", QDate(2024, 1, 15), CalendarMove::PreviousMonth, u"15.12.2023"_s},
        {"previous year from 29 February", QDate(2024, 2, 29), CalendarMove::PreviousYear, u"28.02.2023"_s},
        {"next year", QDate(2023, 6, 1), CalendarMove::NextYear, u"01.06.2024"_s},
        {"week start from a Sunday", QDate(2024, 6, 16), CalendarMove::WeekStart, u"10.06.2024"_s},
        {"week start from a Monday", QDate(2024, 6, 17), CalendarMove::WeekStart, u"17.06.2024"_s},
        {"week end across the year", QDate(2024, 12, 31), CalendarMove::WeekEnd, u"05.01.2025"_s},
        {"month start", QDate(2024, 2, 29), CalendarMove::MonthStart, u"01.02.2024"_s},
        {"month end, leap February", QDate(2024, 2, 3), CalendarMove::MonthEnd, u"29.02.2024"_s},
        {"month end, February 2100", QDate(2100, 2, 3), CalendarMove::MonthEnd, u"28.02.2100"_s},
        {"quarter start", QDate(2024, 9, 30), CalendarMove::QuarterStart, u"01.07.2024"_s},
        {"quarter end", QDate(2024, 10, 1), CalendarMove::QuarterEnd, u"31.12.2024"_s},
        {"first quarter end", QDate(2024, 1, 1), CalendarMove::QuarterEnd, u"31.03.2024"_s},
        {"year start", QDate(2024, 12, 31), CalendarMove::YearStart, u"01.01.2024"_s},
        {"year end", QDate(2024, 1, 1), CalendarMove::YearEnd, u"31.12.2024"_s},
    };
    const DayNumber today = day(2024, 6, 15);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatDate(moved(dayNumberFromDate(c.from), c.move, today)), c.expected);
    }
}

TEST(CalendarMove, StaysWithinTheCalendarYears)
{
    const DayNumber today = day(2024, 6, 15);
    EXPECT_EQ(formatDate(moved(day(1921, 1, 1), CalendarMove::PreviousDay, today)), u"01.01.1921"_s);
    EXPECT_EQ(formatDate(moved(day(1921, 3, 10), CalendarMove::PreviousYear, today)), u"01.01.1921"_s);
    EXPECT_EQ(formatDate(moved(day(2100, 12, 31), CalendarMove::NextWeek, today)), u"31.12.2100"_s);
    EXPECT_EQ(formatDate(moved(day(2100, 12, 31), CalendarMove::WeekEnd, today)), u"31.12.2100"_s);
    EXPECT_EQ(formatDate(withinCalendar(day(1850, 5, 5), today)), u"01.01.1921"_s);
}

TEST(CalendarMove, NoDateStartsFromToday)
{
    const DayNumber today = day(2024, 6, 15);
    EXPECT_EQ(withinCalendar(kNoDate, today), today);
    EXPECT_EQ(formatDate(moved(kNoDate, CalendarMove::NextDay, today)), u"16.06.2024"_s);
}

} // namespace
} // namespace kovrida
