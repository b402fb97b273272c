// The tax period of indicator 107: the seven kinds written as CODE.NN.YYYY and read back.
#include "payments/TaxPeriod.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using Kind = TaxPeriod::Kind;

// A date in May: the expected texts show the month 05, quarter 02 and half-year 01 that are taken
// from it, and year kinds write 00.
const QDate kMay15(2024, 5, 15);

TEST(TaxPeriod, EachKindWritesItsCodeAndNumberAndIsReadBack)
{
    const struct {
        Kind kind;
        QString text;
    } cases[] = {
        {Kind::FirstDecade, u"Д1.05.2024"_s}, {Kind::SecondDecade, u"Д2.05.2024"_s},
        {Kind::ThirdDecade, u"Д3.05.2024"_s}, {Kind::Month, u"МС.05.2024"_s},
        {Kind::Quarter, u"КВ.02.2024"_s},     {Kind::HalfYear, u"ПЛ.01.2024"_s},
        {Kind::Year, u"ГД.00.2024"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Built with empty text, so every field comes from the date; only the kind changes before
        // text() is read.
        TaxPeriod built(kMay15, {});
        built.setKind(c.kind);
        EXPECT_EQ(built.text(), c.text);

        const TaxPeriod read(QDate(2020, 11, 3), c.text); // another date: the text decides
        EXPECT_EQ(read.kind(), c.kind);
        EXPECT_EQ(read.text(), c.text);
    }
}

// The date gives the defaults: month 8, quarter 3, half-year 2 and its own year. The text
// overrides only what it states validly. An out-of-range number is ignored while its kind and year
// still apply. Non-numeric number and year leave the date's values, but the kind is still taken.
// An unknown code gives FirstDecade. A text with dots in the wrong places, or one too short,
// counts for nothing.
TEST(TaxPeriod, StartsFromTheDateAndTakesWhatTheTextStates)
{
    const struct {
        const char *name;
        QString text;
        Kind kind;
        int month, quarter, halfYear, year;
    } cases[] = {
        {"no text: the date", {}, Kind::FirstDecade, 8, 3, 2, 2023},
        {"quarter 3", u"КВ.03.2024"_s, Kind::Quarter, 8, 3, 2, 2024},
        {"second decade of May", u"Д2.05.2024"_s, Kind::SecondDecade, 5, 3, 2, 2024},
        {"half-year", u"ПЛ.01.2025"_s, Kind::HalfYear, 8, 3, 1, 2025},
        {"unknown code: first decade, the date's month", u"ХХ.05.2022"_s, Kind::FirstDecade, 8, 3, 2, 2022},
        {"month out of range is ignored", u"МС.13.2024"_s, Kind::Month, 8, 3, 2, 2024},
        {"quarter out of range is ignored", u"КВ.07.2024"_s, Kind::Quarter, 8, 3, 2, 2024},
        {"number and year not numeric", u"МС.ab.20x4"_s, Kind::Month, 8, 3, 2, 2023},
        {"no dots where they belong", u"МС-05-2024"_s, Kind::FirstDecade, 8, 3, 2, 2023},
        {"too short", u"МС.05"_s, Kind::FirstDecade, 8, 3, 2, 2023},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TaxPeriod period(QDate(2023, 8, 20), c.text);
        EXPECT_EQ(period.kind(), c.kind);
        EXPECT_EQ(period.month(), c.month);
        EXPECT_EQ(period.quarter(), c.quarter);
        EXPECT_EQ(period.halfYear(), c.halfYear);
        EXPECT_EQ(period.year(), c.year);
    }
}

// The edges of every quarter: months 1 to 3 give quarter 1, up to 10 to 12 giving quarter 4, and
// months 1 to 6 give half-year 1.
TEST(TaxPeriod, QuarterAndHalfYearOfTheDate)
{
    const struct {
        int month, quarter, halfYear;
    } cases[] = {{1, 1, 1}, {3, 1, 1}, {4, 2, 1}, {6, 2, 1}, {7, 3, 2}, {9, 3, 2}, {10, 4, 2}, {12, 4, 2}};
    for (const auto &c : cases) {
        const TaxPeriod period(QDate(2024, c.month, 1), {});
        EXPECT_EQ(period.quarter(), c.quarter) << c.month;
        EXPECT_EQ(period.halfYear(), c.halfYear) << c.month;
    }
}

// With no text a period starts as FirstDecade, which uses the month list. Month does too, Quarter
// enables only the quarter list, HalfYear the half-year list, and Year none of them.
TEST(TaxPeriod, OnlyTheListOfTheKindCanBeChanged)
{
    TaxPeriod period(kMay15, {});
    EXPECT_TRUE(period.monthEnabled());
    period.setKind(Kind::Month);
    EXPECT_TRUE(period.monthEnabled());
    EXPECT_FALSE(period.quarterEnabled());
    period.setKind(Kind::Quarter);
    EXPECT_FALSE(period.monthEnabled());
    EXPECT_TRUE(period.quarterEnabled());
    period.setKind(Kind::HalfYear);
    EXPECT_TRUE(period.halfYearEnabled());
    period.setKind(Kind::Year);
    EXPECT_FALSE(period.monthEnabled() || period.quarterEnabled() || period.halfYearEnabled());

    period.setYear(10000); // four digits at most
    // Neither 10000 nor -1 takes effect: the text keeps the year from the date.
    period.setYear(-1);
    EXPECT_EQ(period.text(), u"ГД.00.2024"_s);
    // A short year is padded with zeros to four digits.
    period.setYear(987);
    EXPECT_EQ(period.text(), u"ГД.00.0987"_s);
}

TEST(TaxPeriod, TextsOfTheDialog)
{
    EXPECT_EQ(TaxPeriod::kindText(Kind::FirstDecade), u"Платеж за первую декаду месяца"_s);
    EXPECT_EQ(TaxPeriod::kindText(Kind::Year), u"Годовые платежи"_s);
    // Twelve month items and four quarter items, each written with a leading space and a two-digit
    // number.
    const QStringList months = TaxPeriod::monthItems();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), u" 01 - Январь"_s);
    EXPECT_EQ(months.last(), u" 12 - Декабрь"_s);
    EXPECT_EQ(TaxPeriod::quarterItems(), (QStringList {u" 01 квартал"_s, u" 02 квартал"_s, u" 03 квартал"_s, u" 04 квартал"_s}));
    EXPECT_EQ(TaxPeriod::halfYearItems(), (QStringList {u" 01 полугодие"_s, u" 02 полугодие"_s}));
}

} // namespace
} // namespace kovrida
