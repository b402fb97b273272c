/*
 * Fills an empty session with the data the many-order benchmarks and tests read: one payment kind,
 * one bank and one town in the directories, then 5,000 counterparties and 100,000 orders. Both
 * tables are opened first. The directories are added next, outside the transaction, and the
 * transaction then covers only the counterparties and the orders. Each record is built by calling
 * clear() on the table before setting its fields and then calling add(). The first add that fails
 * ends its loop with false, and that false is what the transaction's lambda returns.
 */
#include "tests/support/ManyOrders.h"

#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

namespace kovrida::test {

namespace {

// The same number is the town of the one bank and the number of the one town, which links the two
// directory records.
constexpr std::int64_t kTown = 1;
// The orders' CHEM_VID and the payment kind's NUMBER both take this value, so every order finds
// its kind.
constexpr std::int64_t kPaymentKind = 1;

bool addCounterparties(Table &clients)
{
    // Counterparties are numbered 1 to kCounterparties, the range addOrders puts in POTREB. Each
    // has the same bank code as the single bank record.
    for (int i = 1; i <= kCounterparties; ++i) {
        Record &card = clients.record();
        clients.clear();
        card.setInteger(CLI::NOMER, i);
        card.setText(CLI::PAY_1, QStringLiteral(u"ООО \"Контрагент %1\"").arg(i));
        card.setText(CLI::INN, QStringLiteral(u"7707083893"));
        card.setText(CLI::KPP, QStringLiteral(u"773601001"));
        card.setText(CLI::BIK1, QStringLiteral(u"044525225"));
        card.setText(CLI::COUNT1, QStringLiteral(u"40702810938000000001"));
        card.setText(CLI::COUNT2, QStringLiteral(u"30101810400000000225"));
        card.setText(CLI::BANK1, QStringLiteral(u"ПАО Сбербанк"));
        if (!clients.add())
            return false;
    }
    return true;
}

bool addOrders(Table &plat)
{
    for (int i = 0; i < kOrders; ++i) {
        Record &order = plat.record();
        plat.clear();
        order.setInteger(PLA::NUMBER, i + 1);
        // The year moves every 30,000 orders: orders 0 to 29,999 get 2024 and orders 90,000 to
        // 99,999 get 2027. It is computed apart from the date.
        order.setInteger(PLA::YEAR, 2024 + i / 30'000);
        order.setInteger(PLA::NOMER, i + 1);
        // With 50 a day, orders 0 to 49 fall on kFirstDay and order 99,999 falls on kFirstDay +
        // 1999, so the orders span 2,000 days.
        order.setInteger(PLA::DATEX, kFirstDay + i / kPerDay);
        order.setInteger(PLA::PAY, kEnterprise);
        // The payer cycles through 1 to 5,000: order 4,999 gets 5,000 and order 5,000 gets 1
        // again, so each counterparty has 20 orders.
        order.setInteger(PLA::POTREB, i % kCounterparties + 1);
        order.setInteger(PLA::CHEM_VID, kPaymentKind);
        order.setInteger(PLA::QU1, 5);
        // The amounts run from 100,000 to 199,999 kopecks, which is 1,000.00 to 1,999.99 roubles,
        // and no two orders share one.
        order.setDecimal(PLA::S1, money(100'000 + i));
        order.setText(PLA::REMARK_1, QStringLiteral(u"Оплата по счету № %1\r\nза поставку товара, в том числе НДС 20 %").arg(i));
        // Orders 0, 1,000, …, 99,000 carry the word, which makes 100 orders in all.
        if (i % kRareEvery == 0)
            order.setText(PLA::DOC_REM, QString::fromUtf16(kRareWord));
        if (!plat.add())
            return false;
    }
    return true;
}

bool addDirectories(Session &session)
{
    Table kinds(session, tableDef("Chem"));
    Table banks(session, tableDef("BIKCode"));
    Table towns(session, tableDef("BIKTown"));
    if (!kinds.open() || !banks.open() || !towns.open())
        return false;
    kinds.record().setInteger(CHE::NUMBER, kPaymentKind);
    kinds.record().setText(CHE::NAME, QStringLiteral(u"электронно"));
    banks.record().setText(BIK::NEWNUM, QStringLiteral(u"044525225"));
    banks.record().setInteger(BIK::TOWN, kTown);
    towns.record().setInteger(BTO::NUMBER, kTown);
    towns.record().setText(BTO::NAME, QStringLiteral(u"Москва"));
    // The && chain stops at the first add that fails, so the later directories are then not tried.
    return kinds.add() && banks.add() && towns.add();
}

} // namespace

bool addManyOrders(Session &session)
{
    Table plat(session, tableDef("Plat"));
    Table clients(session, tableDef("Clients"));
    // The directories are written before the transaction begins. The lambda returns false at the
    // first failed add.
    return plat.open() && clients.open() && addDirectories(session)
        && session.transaction([&] { return addCounterparties(clients) && addOrders(plat); });
}

} // namespace kovrida::test
