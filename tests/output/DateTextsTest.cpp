#include "output/DateTexts.h"

#include "tests/support/QtPrinters.h"
#include "tests/output/Days.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

using test::day;

TEST(DateTexts, WeekdayInEveryKind)
{
    struct Case { QDate date; QString shortName; QString fullName; QString isoDigit; };
    const Case cases[] = {
        {QDate(1801, 1, 1), u"Чт"_s, u"Четверг"_s, u"4"_s},       // day number 4
        {QDate(2024, 2, 29), u"Чт"_s, u"Четверг"_s, u"4"_s},
        {QDate(2024, 6, 15), u"Сб"_s, u"Суббота"_s, u"6"_s},
        {QDate(2024, 6, 16), u"Вс"_s, u"Воскресенье"_s, u"7"_s},  // day number a multiple of 7
        {QDate(2024, 6, 17), u"Пн"_s, u"Понедельник"_s, u"1"_s},
        {QDate(2024, 6, 18), u"Вт"_s, u"Вторник"_s, u"2"_s},
        {QDate(2024, 6, 19), u"Ср"_s, u"Среда"_s, u"3"_s},
        {QDate(2024, 6, 21), u"Пт"_s, u"Пятница"_s, u"5"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        const DayNumber number = dayNumberFromDate(c.date);
        EXPECT_EQ(weekdayText(number, WeekdayText::Short), c.shortName);
        EXPECT_EQ(weekdayText(number, WeekdayText::Full), c.fullName);
        EXPECT_EQ(weekdayText(number, WeekdayText::IsoDigit), c.isoDigit);
    }
}

TEST(DateTexts, NoDateHasNoWeekday)
{
    for (WeekdayText kind : {WeekdayText::Short, WeekdayText::Full, WeekdayText::IsoDigit})
        EXPECT_EQ(weekdayText(kNoDate, kind), QString());
    EXPECT_EQ(isoWeekday(kNoDate), 0);
    EXPECT_FALSE(isWeekend(kNoDate));
    EXPECT_EQ(weekdayName(0, WeekdayText::Full), QString());
    EXPECT_EQ(weekdayName(8, WeekdayText::Short), QString());
}

TEST(DateTexts, WeekdayAgreesWithTheCalendarOverCenturies)
{
    for (DayNumber number = day(1801, 1, 1); number <= day(2101, 1, 1); number += 97) {
        const QDate date = dateFromDayNumber(number);
        ASSERT_EQ(isoWeekday(number), date.dayOfWeek()) << date.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(isWeekend(number), date.dayOfWeek() >= Qt::Saturday) << date.toString(Qt::ISODate).toStdString();
    }
}

TEST(DateTexts, MonthNamesInTheNominative)
{
    EXPECT_EQ(monthName(1), u"Январь"_s);
    EXPECT_EQ(monthName(5), u"Май"_s);
    EXPECT_EQ(monthName(12), u"Декабрь"_s);
    EXPECT_EQ(monthName(0), QString());
    EXPECT_EQ(monthName(13), QString());
}

} // namespace
} // namespace kovrida
