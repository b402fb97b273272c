#include "payments/MonthTurnover.h"

#include "output/DateTexts.h"
#include "payments/Kopecks.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

#include <QDate>

#include <algorithm>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// The sums below ten roubles step by one rouble; the largest leading power of ten the axis rounds to.
constexpr std::int64_t kSmallSumLimit = 10;
constexpr std::int64_t kLargestAxisStep = 1'000'000'000;

Decimal roubles(std::int64_t whole)
{
    return money(whole * kKopecksPerRouble);
}

// The series of a month stretched to `days` days, zero after the month's end.
std::vector<Decimal> stretched(const MonthTurnover &turnover, std::size_t days)
{
    std::vector<Decimal> sums(days, money(0));
    std::copy_n(turnover.days.begin(), std::min(days, turnover.days.size()), sums.begin());
    return sums;
}

} // namespace

int MonthOfYear::days() const
{
    return QDate(year, month, 1).daysInMonth();
}

QString MonthOfYear::name() const
{
    return monthName(month) + u' ' + QString::number(year);
}

StoreError readMonthTurnover(Session &session, MonthOfYear month, MonthTurnover &turnover)
{
    turnover = MonthTurnover{std::vector<Decimal>(static_cast<std::size_t>(month.days()), money(0)), false};
    Table plat(session, tableDef("Plat"));
    if (!plat.open())
        return plat.error();
    const DayNumber first = dayNumberFromDate(QDate(month.year, month.month, 1));
    const DayNumber last = first + month.days() - 1;
    plat.clear();
    plat.record().setInteger(PLA::DATEX, first);
    plat.setAt(plat.key("BY_DATE"));
    while (plat.next()) {
        const Record &order = plat.record();
        const DayNumber day = static_cast<DayNumber>(order.integer(PLA::DATEX));
        if (day > last)
            return {};
        if (order.integer(PLA::D_BANK) == kNoDate)
            continue;
        Decimal &sum = turnover.days[static_cast<std::size_t>(day - first)];
        sum = money(*toKopecks(sum) + toKopecks(order.decimal(PLA::S1)).value_or(0));
        turnover.posted = true;
    }
    const StoreError error = plat.error();
    return error.code == ErrorCode::RecordNotFound ? StoreError() : error;
}

Decimal turnoverAxisMaximum(const Decimal &largest)
{
    const std::int64_t whole = toKopecks(largest).value_or(0) / kKopecksPerRouble;
    if (whole < 1)
        return roubles(1);
    if (whole < kSmallSumLimit)
        return roubles(whole + 1);
    std::int64_t step = kSmallSumLimit;
    while (step < kLargestAxisStep && step * 10 <= whole)
        step *= 10;
    if (whole >= step * 10)
        return largest;
    return roubles((whole / step + 1) * step);
}

TurnoverDiagram turnoverDiagram(MonthOfYear first, const MonthTurnover &firstTurnover, std::optional<MonthOfYear> second,
                                const MonthTurnover &secondTurnover)
{
    TurnoverDiagram diagram;
    diagram.title = u"Оборот по платежкам за "_s + monthName(first.month).toLower() + u' ' + QString::number(first.year);
    if (second)
        diagram.title += u" и "_s + monthName(second->month).toLower() + u' ' + QString::number(second->year);
    const bool posted = firstTurnover.posted || (second && secondTurnover.posted);
    const std::size_t days = !posted ? 0 : static_cast<std::size_t>(std::max(first.days(), second ? second->days() : 0));
    diagram.series.push_back({first.name(), stretched(firstTurnover, days)});
    if (second)
        diagram.series.push_back({second->name(), stretched(secondTurnover, days)});
    Decimal largest = money(0);
    for (const TurnoverDiagram::Series &series : diagram.series)
        for (const Decimal &sum : series.days)
            largest = std::max(largest, sum);
    diagram.axisMaximum = turnoverAxisMaximum(largest);
    return diagram;
}

} // namespace kovrida
