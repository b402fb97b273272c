/*
 * Checks the store's date and time numbers. Day 4 is 1801-01-01 and 2994626 is 9999-12-31; a clock
 * value is hundredths of a second since midnight plus one. Dates are written and read as
 * dd.MM.yyyy, kNoDate and kNoTime mark empty values, and month names come from the Russian locale.
 */
#include "store/Dates.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(Dates, DayNumbersCountFromTheEndOf1800)
{
    struct Case { DayNumber day; QDate date; };
    const Case cases[] = {
        {4, QDate(1801, 1, 1)},      {63, QDate(1801, 3, 1)},     {36222, QDate(1900, 3, 1)},
        {72687, QDate(2000, 1, 1)},  {81512, QDate(2024, 2, 29)}, {2994626, QDate(9999, 12, 31)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(dateFromDayNumber(c.day), c.date);
        EXPECT_EQ(dayNumberFromDate(c.date), c.day);
    }
    // Day numbers below 4 or above 2994626 give an invalid date. 3 would be 1800-12-31, which is
    // refused in both directions.
    for (DayNumber outside : {kNoDate, 3, -1, 2994627})
        EXPECT_FALSE(dateFromDayNumber(outside).isValid()) << outside;
    EXPECT_EQ(dayNumberFromDate(QDate()), kNoDate);
    EXPECT_EQ(dayNumberFromDate(QDate(1800, 12, 31)), kNoDate);
}

TEST(Dates, ClockTimesAreHundredthsPlusOne)
{
    struct Case { ClockTime time; QTime clock; };
    const Case cases[] = {
        {1, QTime(0, 0)}, {101, QTime(0, 0, 1)}, {360001, QTime(1, 0)}, {8640000, QTime(23, 59, 59, 990)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(timeFromClock(c.time), c.clock);
        EXPECT_EQ(clockFromTime(c.clock), c.time);
    }
    // Noon is 43200 s, that is 4320000 hundredths. 999 ms is cut to 99 hundredths, not rounded up,
    // then one is added.
    EXPECT_EQ(clockFromTime(QTime(12, 0, 0, 999)), 4320000 + 99 + 1);
    EXPECT_FALSE(timeFromClock(kNoTime).isValid());
    EXPECT_FALSE(timeFromClock(8640001).isValid());
    EXPECT_EQ(clockFromTime(QTime()), kNoTime);
}

TEST(Dates, FormatsAndReadsDayMonthYear)
{
    EXPECT_EQ(formatDate(72687), u"01.01.2000"_s);
    EXPECT_EQ(formatDate(kNoDate), u""_s);
    struct Case { QString text; std::optional<DayNumber> day; };
    const Case cases[] = {
        {u"01.01.2000"_s, 72687}, {u" 29.02.2024 "_s, 81512}, {u""_s, kNoDate}, {u"   "_s, kNoDate},
        {u"29.02.2023"_s, std::nullopt}, {u"1.1.2000"_s, std::nullopt}, {u"2000-01-01"_s, std::nullopt},
        {u"31.12.1800"_s, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(parseDate(c.text), c.day);
    }
}

TEST(Dates, MonthNamesOfTheRussianLocale)
{
    EXPECT_EQ(longMonthName(1), u"Января"_s);
    EXPECT_EQ(longMonthName(5), u"Мая"_s);
    EXPECT_EQ(longMonthName(12), u"Декабря"_s);
    EXPECT_EQ(shortMonthName(1), u"Янв"_s);
    EXPECT_EQ(shortMonthName(12), u"Дек"_s);
    // Month numbers outside 1 to 12 give empty text.
    EXPECT_EQ(longMonthName(0), u""_s);
    EXPECT_EQ(shortMonthName(13), u""_s);
}

} // namespace
} // namespace kovrida
