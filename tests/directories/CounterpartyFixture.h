#pragma once

#include "store/Record.h"
#include "store/Table.h"
#include "tests/support/StoreFixture.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kovrida::test {

// A store with the tables of the counterparty windows open, and builders of their records.
struct CounterpartyFixture {
    CounterpartyFixture();

    // A counterparty kind; its number.
    std::int64_t addKind(const QString &name);
    // A counterparty with the fields given by `fill`; its number.
    std::int64_t addCounterparty(const QString &name, const std::function<void(Record &)> &fill = {});
    // A bank of the BIK directory, in the town given (0: no town).
    void addBank(const QString &bik, const QString &name, const QString &corrAccount, std::int64_t town = 0);
    void addTown(std::int64_t number, const QString &name);
    // The counterparty as stored.
    Record counterparty(std::int64_t number);

    StoreFixture store;
    std::unique_ptr<Table> kinds;
    std::unique_ptr<Table> clients;
    std::unique_ptr<Table> banks;
    std::unique_ptr<Table> towns;
};

} // namespace kovrida::test
