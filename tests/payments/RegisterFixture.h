#pragma once

#include "store/Dates.h"
#include "tests/support/StoreFixture.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

namespace kovrida::test {

// The day number of a date of March 2026, the month of the register tests.
inline DayNumber march(int day)
{
    return dayNumberFromDate(QDate(2026, 3, day));
}

// A payment order of the register tests; what is not set stays blank.
struct RegisterOrder {
    std::int64_t number = 0;      // PLA:NOMER
    DayNumber date = kNoDate;
    std::int64_t kopecks = 0;
    DayNumber posted = kNoDate;   // PLA:D_BANK
    std::int64_t payer = 0;
    std::int64_t payee = 0;
    std::int64_t project = 0;
    std::int64_t kind = 0;        // PLA:CHEM_VID
    bool withoutKind = false;     // PLA:ERASE_3
    std::int64_t mark = 0;        // PLA:MARK
    std::int64_t action = 0;      // PLA:ACTION
    std::int64_t priority = 0;    // PLA:QU1
    DayNumber due = kNoDate;      // PLA:SR1
};

// A store with two own enterprises ("ООО Альфа" at "Банк Север", "ООО Бета" at "Банк Юг"), two payees
// ("ООО Поставщик", "ИП Сидоров"), the projects "Стройка" and "Ремонт" and the payment kind "Электронно".
struct RegisterFixture {
    RegisterFixture();

    void addOrder(const RegisterOrder &order);

    StoreFixture store;
    std::unique_ptr<Table> plat;
    std::int64_t alpha = 0;
    std::int64_t beta = 0;
    std::int64_t supplier = 0;
    std::int64_t person = 0;
    std::int64_t building = 0;
    std::int64_t repair = 0;
    std::int64_t electronic = 0;
};

} // namespace kovrida::test
