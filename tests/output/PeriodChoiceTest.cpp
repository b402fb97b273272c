#include "output/PeriodChoice.h"
#include "output/PeriodChoiceStore.h"

#include "tests/support/QtPrinters.h"
#include "tests/output/Days.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

using test::day;

QString text(const Period &period)
{
    return formatDate(period.start) + u" - "_s + formatDate(period.end) + u", "_s + QString::number(period.days());
}

PeriodChoice choice(PeriodKind kind, int month = 0, int quarter = 0, int year = 0)
{
    return {kind, month, quarter, year};
}

TEST(PeriodChoice, PeriodsThatEndOnTheWorkingDate)
{
    struct Case { const char *name; QDate working; PeriodKind kind; QString expected; };
    const Case cases[] = {
        {"today", QDate(2024, 5, 15), PeriodKind::Today, u"15.05.2024 - 15.05.2024, 1"_s},
        {"decade on the 9th", QDate(2024, 5, 9), PeriodKind::DecadeToDate, u"01.05.2024 - 09.05.2024, 9"_s},
        {"decade on the 10th", QDate(2024, 5, 10), PeriodKind::DecadeToDate, u"10.05.2024 - 10.05.2024, 1"_s},
        {"decade on the 19th", QDate(2024, 5, 19), PeriodKind::DecadeToDate, u"10.05.2024 - 19.05.2024, 10"_s},
        {"decade on the 20th", QDate(2024, 5, 20), PeriodKind::DecadeToDate, u"20.05.2024 - 20.05.2024, 1"_s},
        {"decade on the 31st", QDate(2024, 5, 31), PeriodKind::DecadeToDate, u"20.05.2024 - 31.05.2024, 12"_s},
        {"month on 29 February", QDate(2024, 2, 29), PeriodKind::MonthToDate, u"01.02.2024 - 29.02.2024, 29"_s},
        {"quarter in its last month", QDate(2024, 3, 31), PeriodKind::QuarterToDate, u"01.01.2024 - 31.03.2024, 91"_s},
        {"quarter on its first day", QDate(2024, 10, 1), PeriodKind::QuarterToDate, u"01.10.2024 - 01.10.2024, 1"_s},
        {"year on 31 December", QDate(2024, 12, 31), PeriodKind::YearToDate, u"01.01.2024 - 31.12.2024, 366"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(periodOf(choice(c.kind), dayNumberFromDate(c.working))), c.expected);
    }
}

TEST(PeriodChoice, ChosenMonthQuarterAndYear)
{
    struct Case { const char *name; PeriodChoice chosen; QString expected; };
    const Case cases[] = {
        {"February of a leap year", choice(PeriodKind::Month, 2, 0, 2024), u"01.02.2024 - 29.02.2024, 29"_s},
        {"February of 1900", choice(PeriodKind::Month, 2, 0, 1900), u"01.02.1900 - 28.02.1900, 28"_s},
        {"February of 2000", choice(PeriodKind::Month, 2, 0, 2000), u"01.02.2000 - 29.02.2000, 29"_s},
        {"December", choice(PeriodKind::Month, 12, 0, 2023), u"01.12.2023 - 31.12.2023, 31"_s},
        {"fourth quarter", choice(PeriodKind::Quarter, 0, 4, 2023), u"01.10.2023 - 31.12.2023, 92"_s},
        {"first quarter, leap year", choice(PeriodKind::Quarter, 0, 1, 2024), u"01.01.2024 - 31.03.2024, 91"_s},
        {"second quarter", choice(PeriodKind::Quarter, 0, 2, 2024), u"01.04.2024 - 30.06.2024, 91"_s},
        {"quarter 0 counts as the fourth", choice(PeriodKind::Quarter, 0, 0, 2024), u"01.10.2024 - 31.12.2024, 92"_s},
        {"quarter 5 counts as the fourth", choice(PeriodKind::Quarter, 0, 5, 2024), u"01.10.2024 - 31.12.2024, 92"_s},
        {"leap year", choice(PeriodKind::Year, 0, 0, 2024), u"01.01.2024 - 31.12.2024, 366"_s},
        {"common year", choice(PeriodKind::Year, 0, 0, 2023), u"01.01.2023 - 31.12.2023, 365"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(periodOf(c.chosen, day(2030, 7, 7))), c.expected);
    }
}

TEST(PeriodChoice, OpensOnTheStoredChoiceMadeToFit)
{
    const DayNumber working = day(2024, 8, 20);
    struct Case { const char *name; PeriodChoice stored; PeriodChoice opened; };
    const Case cases[] = {
        {"nothing stored", choice(PeriodKind{0}), choice(PeriodKind::Today, 8, 3, 2024)},
        {"kind 9", choice(PeriodKind{9}, 2, 1, 2020), choice(PeriodKind::Today, 8, 3, 2024)},
        {"a kind ending today takes the working date",
         choice(PeriodKind::MonthToDate, 2, 1, 2020), choice(PeriodKind::MonthToDate, 8, 3, 2024)},
        {"a month kept", choice(PeriodKind::Month, 2, 1, 2020), choice(PeriodKind::Month, 2, 1, 2020)},
        {"month 13 becomes the working month, its quarter follows",
         choice(PeriodKind::Month, 13, 0, 2020), choice(PeriodKind::Month, 8, 3, 2020)},
        {"quarter 0 becomes the quarter of the stored month",
         choice(PeriodKind::Quarter, 5, 0, 2020), choice(PeriodKind::Quarter, 5, 2, 2020)},
        {"year 1975 becomes the working year", choice(PeriodKind::Year, 1, 1, 1975), choice(PeriodKind::Year, 1, 1, 2024)},
        {"year 1980 kept", choice(PeriodKind::Year, 1, 1, 1980), choice(PeriodKind::Year, 1, 1, 1980)},
        {"year 2050 kept", choice(PeriodKind::Year, 1, 1, 2050), choice(PeriodKind::Year, 1, 1, 2050)},
        {"year 2051 replaced", choice(PeriodKind::Year, 1, 1, 2051), choice(PeriodKind::Year, 1, 1, 2024)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const PeriodChoice opened = openingChoice(c.stored, working);
        EXPECT_EQ(static_cast<int>(opened.kind), static_cast<int>(c.opened.kind));
        EXPECT_EQ(opened.month, c.opened.month);
        EXPECT_EQ(opened.quarter, c.opened.quarter);
        EXPECT_EQ(opened.year, c.opened.year);
    }
}

TEST(Period, EnteredEndsKeepThePeriodInOrder)
{
    const Period period{day(2024, 3, 10), day(2024, 3, 20)};
    EXPECT_EQ(period.withStart(day(2024, 3, 25)), (Period{day(2024, 3, 20), day(2024, 3, 20)}));
    EXPECT_EQ(period.withStart(day(2024, 3, 1)), (Period{day(2024, 3, 1), day(2024, 3, 20)}));
    EXPECT_EQ(period.withEnd(day(2024, 3, 5)), (Period{day(2024, 3, 10), day(2024, 3, 10)}));
    EXPECT_EQ(period.withEnd(day(2024, 4, 5)), (Period{day(2024, 3, 10), day(2024, 4, 5)}));
    EXPECT_EQ(period.withEnd(kNoDate), (Period{day(2024, 3, 10), kNoDate}));
    EXPECT_EQ((Period{kNoDate, day(2024, 3, 20)}).days(), 0);
    EXPECT_EQ((Period{day(2024, 3, 21), day(2024, 3, 20)}).days(), 0);
}

class PeriodChoiceStoreTest : public ::testing::Test {
protected:
    test::TempFolder mFolder;
    QSettings mPreferences{mFolder.file(u"preferences.ini"_s), QSettings::IniFormat};
};

TEST_F(PeriodChoiceStoreTest, NothingStoredReadsAsZeros)
{
    EXPECT_EQ(loadPeriodChoice(mPreferences), choice(PeriodKind{0}));
}

TEST_F(PeriodChoiceStoreTest, KeepsTheFourValuesUnderTheirNames)
{
    savePeriodChoice(mPreferences, choice(PeriodKind::Quarter, 11, 4, 2023));
    EXPECT_EQ(mPreferences.value(u"AskPeriod1_KVRD"_s).toInt(), 7);
    EXPECT_EQ(mPreferences.value(u"AskPeriod2_KVRD"_s).toInt(), 11);
    EXPECT_EQ(mPreferences.value(u"AskPeriod3_KVRD"_s).toInt(), 4);
    EXPECT_EQ(mPreferences.value(u"AskPeriod4_KVRD"_s).toInt(), 2023);
    EXPECT_EQ(loadPeriodChoice(mPreferences), choice(PeriodKind::Quarter, 11, 4, 2023));
}

TEST_F(PeriodChoiceStoreTest, UnreadableValuesReadAsZero)
{
    mPreferences.setValue(u"AskPeriod1_KVRD"_s, u"шесть"_s);
    mPreferences.setValue(u"AskPeriod4_KVRD"_s, u"2024"_s);
    EXPECT_EQ(loadPeriodChoice(mPreferences), choice(PeriodKind{0}, 0, 0, 2024));
}

} // namespace
} // namespace kovrida
