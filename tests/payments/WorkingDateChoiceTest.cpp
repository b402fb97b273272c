// The working date as the user fixes it: the bounds and what "Да" leaves in force.
#include "payments/WorkingDateChoice.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

DayNumber day(int year, int month, int dayOfMonth)
{
    return dayNumberFromDate(QDate(year, month, dayOfMonth));
}

const DayNumber kToday = day(2024, 3, 5);

TEST(WorkingDateChoice, AcceptsDatesFrom1900To2090)
{
    EXPECT_FALSE(WorkingDateChoice::accepts(kNoDate));
    EXPECT_FALSE(WorkingDateChoice::accepts(day(1899, 12, 31)));
    EXPECT_TRUE(WorkingDateChoice::accepts(day(1900, 1, 1)));
    EXPECT_TRUE(WorkingDateChoice::accepts(day(2090, 1, 1)));
    EXPECT_FALSE(WorkingDateChoice::accepts(day(2090, 1, 2)));
}

TEST(WorkingDateChoice, OpensOnTheComputersDateUnlessAnotherDateIsInForce)
{
    const WorkingDateChoice none(kNoDate, kToday);
    EXPECT_FALSE(none.fixed());
    EXPECT_FALSE(none.dateShown());
    EXPECT_EQ(none.date(), kToday);

    EXPECT_FALSE(WorkingDateChoice(kToday, kToday).fixed());

    const WorkingDateChoice other(day(2024, 1, 31), kToday);
    EXPECT_TRUE(other.fixed());
    EXPECT_TRUE(other.dateShown());
    EXPECT_EQ(other.date(), day(2024, 1, 31));
}

TEST(WorkingDateChoice, FixesOnlyAnotherDateWithinTheBounds)
{
    const struct {
        const char *name;
        bool fixed;
        DayNumber date;
        DayNumber result;
        bool refused;
    } cases[] = {
        {"the computer's date", false, day(2024, 1, 31), kNoDate, false},
        {"today fixed", true, kToday, kNoDate, false},
        {"another date", true, day(2024, 1, 31), day(2024, 1, 31), false},
        {"beyond 2090", true, day(2100, 1, 1), kNoDate, true},
        {"before 1900", true, day(1850, 6, 1), kNoDate, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkingDateChoice choice(kNoDate, kToday);
        choice.setFixed(c.fixed);
        choice.setDate(c.date);
        EXPECT_EQ(choice.result(), c.result);
        EXPECT_EQ(choice.refusal().has_value(), c.refused);
    }
}

} // namespace
} // namespace kovrida
