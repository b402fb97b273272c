/*
 * Checks WorkingDate, which takes today from a clock function it is given. At construction it
 * stores today's day number only for dates from 1900-01-01 to 2090-01-01 and stores kNoDate
 * otherwise. current() gives the set date when one is stored and reads the clock again on every
 * call when none is.
 */
#include "shell/WorkingDate.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

TEST(WorkingDate, StartsWithTodayOnlyFrom1900To2090)
{
    struct Case { QDate today; bool kept; };
    const Case cases[] = {
        {QDate(1899, 12, 31), false}, {QDate(1900, 1, 1), true}, {QDate(2024, 6, 15), true},
        {QDate(2090, 1, 1), true},    {QDate(2090, 1, 2), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // The lambda captures the case by reference, so the clock returns exactly this case's
        // date.
        const WorkingDate date([&c] { return c.today; });
        EXPECT_EQ(date.stored(), c.kept ? dayNumberFromDate(c.today) : kNoDate);
        EXPECT_EQ(date.current(), dayNumberFromDate(c.today));
    }
}

TEST(WorkingDate, FollowsTheSystemDateWhenNotSet)
{
    QDate today(2095, 3, 1);
    // Capturing today by reference lets the test move the clock after construction: 2095-03-02 is
    // returned although construction saw 2095-03-01.
    WorkingDate date([&today] { return today; });
    today = QDate(2095, 3, 2);
    EXPECT_EQ(date.current(), dayNumberFromDate(QDate(2095, 3, 2)));

    date.set(dayNumberFromDate(QDate(2024, 1, 9)));
    today = QDate(2095, 3, 3);
    EXPECT_EQ(date.current(), dayNumberFromDate(QDate(2024, 1, 9)));

    // Each of these falls outside the valid day numbers. Setting one clears the stored date, so
    // current() follows the clock again.
    for (DayNumber notADate : {kNoDate, -7, 3}) {
        date.set(notADate);
        EXPECT_EQ(date.stored(), kNoDate) << notADate;
        EXPECT_EQ(date.current(), dayNumberFromDate(today)) << notADate;
    }
}

} // namespace
} // namespace kovrida
