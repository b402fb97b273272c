#include "output/DateArithmetic.h"

#include "output/DateTexts.h"

#include <QDate>

namespace kovrida {

namespace {

constexpr int kSecondDecadeDay = 10;
constexpr int kThirdDecadeDay = 20;

// Applies `step` (QDate -> DayNumber) to the date of a day number, keeping no date as no date.
template <typename Step>
DayNumber fromDate(DayNumber day, Step step)
{
    const QDate date = dateFromDayNumber(day);
    return date.isValid() ? step(date) : kNoDate;
}

int firstMonthOfQuarter(int quarter)
{
    const int valid = quarter >= 1 && quarter < kQuartersInYear ? quarter : kQuartersInYear;
    return (valid - 1) * kMonthsInQuarter + 1;
}

DayNumber byDays(DayNumber day, int days)
{
    return fromDate(day, [days](const QDate &date) { return dayNumberFromDate(date.addDays(days)); });
}

int firstDayOfDecade(int dayOfMonth)
{
    if (dayOfMonth >= kThirdDecadeDay)
        return kThirdDecadeDay;
    return dayOfMonth >= kSecondDecadeDay ? kSecondDecadeDay : 1;
}

} // namespace

int quarterOfMonth(int month)
{
    return month >= 1 && month <= kMonthsInYear ? (month - 1) / kMonthsInQuarter + 1 : kQuartersInYear;
}

DayNumber startOfWeek(DayNumber day)
{
    return byDays(day, 1 - isoWeekday(day));
}

DayNumber endOfWeek(DayNumber day)
{
    return byDays(day, kDaysInWeek - isoWeekday(day));
}

DayNumber startOfDecade(DayNumber day)
{
    return fromDate(day, [](const QDate &date) {
        return dayNumberFromDate(QDate(date.year(), date.month(), firstDayOfDecade(date.day())));
    });
}

DayNumber startOfMonth(DayNumber day)
{
    return fromDate(day, [](const QDate &date) { return firstDayOfMonth(date.year(), date.month()); });
}

DayNumber endOfMonth(DayNumber day)
{
    return fromDate(day, [](const QDate &date) { return lastDayOfMonth(date.year(), date.month()); });
}

DayNumber startOfQuarter(DayNumber day)
{
    return fromDate(day, [](const QDate &date) { return firstDayOfQuarter(date.year(), quarterOfMonth(date.month())); });
}

DayNumber endOfQuarter(DayNumber day)
{
    return fromDate(day, [](const QDate &date) { return lastDayOfQuarter(date.year(), quarterOfMonth(date.month())); });
}

DayNumber startOfYear(DayNumber day)
{
    return fromDate(day, [](const QDate &date) { return firstDayOfMonth(date.year(), 1); });
}

DayNumber endOfYear(DayNumber day)
{
    return fromDate(day, [](const QDate &date) { return lastDayOfMonth(date.year(), kMonthsInYear); });
}

DayNumber addMonths(DayNumber day, int months)
{
    return fromDate(day, [months](const QDate &date) { return dayNumberFromDate(date.addMonths(months)); });
}

DayNumber addYears(DayNumber day, int years)
{
    return fromDate(day, [years](const QDate &date) { return dayNumberFromDate(date.addYears(years)); });
}

DayNumber firstDayOfMonth(int year, int month)
{
    return dayNumberFromDate(QDate(year, month, 1));
}

DayNumber lastDayOfMonth(int year, int month)
{
    const QDate first(year, month, 1);
    return first.isValid() ? dayNumberFromDate(QDate(year, month, first.daysInMonth())) : kNoDate;
}

DayNumber firstDayOfQuarter(int year, int quarter)
{
    return firstDayOfMonth(year, firstMonthOfQuarter(quarter));
}

DayNumber lastDayOfQuarter(int year, int quarter)
{
    return lastDayOfMonth(year, firstMonthOfQuarter(quarter) + kMonthsInQuarter - 1);
}

} // namespace kovrida
