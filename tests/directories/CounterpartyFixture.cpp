/*
 * Provides the counterparty test fixture. The constructor opens four tables on the fixture's
 * store, which the header declares before them, so the store exists first. The builders fill a
 * table's current record and write it, checking the write with a non-fatal expectation. Numbered
 * adds read back the number the table assigned. `addBank` and `addTown` use clear and add, so the
 * caller supplies their keys.
 */
#include "tests/directories/CounterpartyFixture.h"

#include "store/Fields.h"

#include <gtest/gtest.h>

namespace kovrida::test {

CounterpartyFixture::CounterpartyFixture()
    : kinds(openTable(*store.session, "CVid")), clients(openTable(*store.session, "Clients")),
      banks(openTable(*store.session, "BIKCode")), towns(openTable(*store.session, "BIKTown"))
{
}

std::int64_t CounterpartyFixture::addKind(const QString &name)
{
    // The record is primed before it is filled; after addNumbered, the record holds the assigned
    // number that is returned.
    kinds->prime();
    kinds->record().setText(CVI::NAME, name);
    EXPECT_TRUE(kinds->addNumbered());
    return kinds->record().integer(CVI::NUMBER);
}

std::int64_t CounterpartyFixture::addCounterparty(const QString &name, const std::function<void(Record &)> &fill)
{
    clients->prime();
    clients->record().setText(CLI::PAY_1, name);
    // `fill` is optional; without it only the name is set.
    if (fill)
        fill(clients->record());
    EXPECT_TRUE(clients->addNumbered());
    return clients->record().integer(CLI::NOMER);
}

void CounterpartyFixture::addBank(const QString &bik, const QString &name, const QString &corrAccount, std::int64_t town)
{
    // Clearing first keeps values from the previous bank out of this one.
    banks->clear();
    banks->record().setText(BIK::NEWNUM, bik);
    banks->record().setText(BIK::NAMEP, name);
    banks->record().setText(BIK::KSNP, corrAccount);
    banks->record().setInteger(BIK::TOWN, town);
    EXPECT_TRUE(banks->add());
}

void CounterpartyFixture::addTown(std::int64_t number, const QString &name)
{
    towns->clear();
    towns->record().setInteger(BTO::NUMBER, number);
    towns->record().setText(BTO::NAME, name);
    EXPECT_TRUE(towns->add());
}

Record CounterpartyFixture::counterparty(std::int64_t number)
{
    clients->clear();
    clients->record().setInteger(CLI::NOMER, number);
    // Finds the card by its number through the BY_NUMBER key. On a miss the expectation fails, and
    // whatever record is current is returned by value.
    EXPECT_TRUE(clients->get(clients->key("BY_NUMBER"))) << "no counterparty " << number;
    return clients->record();
}

} // namespace kovrida::test
