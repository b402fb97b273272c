#include "output/PeriodChoice.h"

#include "output/DateArithmetic.h"
#include "output/DateTexts.h"

#include <QDate>

namespace kovrida {

namespace {

constexpr int kFirstStoredYear = 1980;
constexpr int kLastStoredYear = 2050;

bool within(int value, int first, int last)
{
    return value >= first && value <= last;
}

} // namespace

bool endsOnWorkingDate(PeriodKind kind)
{
    return static_cast<int>(kind) < static_cast<int>(PeriodKind::Month);
}

PeriodChoice withWorkingDateParts(PeriodChoice choice, DayNumber workingDate)
{
    const QDate date = dateFromDayNumber(workingDate);
    choice.month = date.month();
    choice.quarter = quarterOfMonth(date.month());
    choice.year = date.year();
    return choice;
}

PeriodChoice openingChoice(const PeriodChoice &stored, DayNumber workingDate)
{
    PeriodChoice choice = stored;
    if (!within(static_cast<int>(choice.kind), kFirstPeriodKind, kLastPeriodKind))
        choice.kind = PeriodKind::Today;
    const PeriodChoice working = withWorkingDateParts(choice, workingDate);
    if (endsOnWorkingDate(choice.kind))
        return working;
    if (!within(choice.month, 1, kMonthsInYear))
        choice.month = working.month;
    if (!within(choice.quarter, 1, kQuartersInYear))
        choice.quarter = quarterOfMonth(choice.month);
    if (!within(choice.year, kFirstStoredYear, kLastStoredYear))
        choice.year = working.year;
    return choice;
}

Period periodOf(const PeriodChoice &choice, DayNumber workingDate)
{
    switch (choice.kind) {
    case PeriodKind::Today:
        return {workingDate, workingDate};
    case PeriodKind::DecadeToDate:
        return {startOfDecade(workingDate), workingDate};
    case PeriodKind::MonthToDate:
        return {startOfMonth(workingDate), workingDate};
    case PeriodKind::QuarterToDate:
        return {startOfQuarter(workingDate), workingDate};
    case PeriodKind::YearToDate:
        return {startOfYear(workingDate), workingDate};
    case PeriodKind::Month:
        return {firstDayOfMonth(choice.year, choice.month), lastDayOfMonth(choice.year, choice.month)};
    case PeriodKind::Quarter:
        return {firstDayOfQuarter(choice.year, choice.quarter), lastDayOfQuarter(choice.year, choice.quarter)};
    case PeriodKind::Year:
        return {firstDayOfMonth(choice.year, 1), lastDayOfMonth(choice.year, kMonthsInYear)};
    }
    return {workingDate, workingDate};
}

} // namespace kovrida
