#pragma once

#include "store/Dates.h"
#include "tests/support/StoreFixture.h"

#include <QDate>

#include <cstdint>

namespace kovrida::test {

// Orders of March 2026 that show every view of the order list, with two payees, a paying enterprise
// and a project:
//   № 1  01.03 (Sunday)  100.00  to Ромашка                           not posted, marker 3
//   № 2  05.03           200.00  to Ромашка                           posted 06.03
//   № 3  10.03           300.00  to Василёк, project Стройка          posted 12.03
//   № 4  14.03 (Saturday) 400.00 to Василёк, project Стройка, paid by АО Плательщик (INN 5009876543)
//                                                                     not posted
//   № 5  20.04            50.00  to Ромашка                           outside the period
struct OrderListFixture {
    static constexpr std::int64_t kRomashka = 7;
    static constexpr std::int64_t kVasilek = 8;
    static constexpr std::int64_t kPayer = 9;
    static constexpr std::int64_t kProject = 4;
    static constexpr std::int64_t kOtherProject = 5;
    static constexpr const char *kPayerInn = "5009876543";

    OrderListFixture();

    static DayNumber march(int dayOfMonth) { return dayNumberFromDate(QDate(2026, 3, dayOfMonth)); }

    // The stored order with this number (PLA:NOMER).
    Record order(std::int64_t number);

    StoreFixture store;
};

} // namespace kovrida::test
