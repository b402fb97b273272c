#pragma once

#include "store/Decimal.h"
#include "store/StoreError.h"

#include <QString>

#include <optional>
#include <vector>

namespace kovrida {

class Session;

// A month of a year: month 1 … 12.
struct MonthOfYear {
    int month = 1;
    int year = 0;

    bool operator==(const MonthOfYear &) const = default;
    int days() const;
    // "Январь 2026": the month's name and the year.
    QString name() const;
};

// The turnover of the payment orders the bank posted in a month, day by day.
struct MonthTurnover {
    std::vector<Decimal> days;  // the sum of day d at [d - 1], for every day of the month
    bool posted = false;        // whether the bank posted any order of the month
};

// Reads the turnover of `month`: walks the orders by PLA:BY_DATE from its first day and stops at the
// first order past it, adding up the amounts (PLA:S1) of the orders that carry a bank statement date
// (PLA:D_BANK). Returns the store's failure, if the walk met one.
StoreError readMonthTurnover(Session &session, MonthOfYear month, MonthTurnover &turnover);

// The top of the value axis of a diagram whose largest daily sum is `largest`: 1 below 1; the
// whole part plus 1 below 10; otherwise the whole part rounded up to the next multiple of the power
// of ten of its leading digit (12 345.67 gives 20 000, 100 gives 200), up to sums of ten digits; a
// larger sum is the top itself.
Decimal turnoverAxisMaximum(const Decimal &largest);

// The diagram "Оборот по платежкам за …": a series of daily sums a month compared, as many days as
// the longer month has (the shorter one shows zero after its end).
struct TurnoverDiagram {
    struct Series {
        QString name;               // "Февраль 2024"
        std::vector<Decimal> days;  // one a day of the diagram
    };

    QString title;
    std::vector<Series> series;
    Decimal axisMaximum;

    // Whether there are days to show: no month of the diagram has a posted order otherwise.
    bool hasDays() const { return !series.empty() && !series.front().days.empty(); }
    int dayCount() const { return hasDays() ? static_cast<int>(series.front().days.size()) : 0; }
};

// The diagram of the turnover of `first`, beside that of `second` when it is given.
TurnoverDiagram turnoverDiagram(MonthOfYear first, const MonthTurnover &firstTurnover,
                                std::optional<MonthOfYear> second = std::nullopt,
                                const MonthTurnover &secondTurnover = {});

} // namespace kovrida
