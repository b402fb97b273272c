/*
 * Fills a fresh store with payee and payer clients, two projects and five payment orders, and
 * reads one order back by its number. The constructor writes Clients, then Vid, then Plat, each
 * row by the same pattern of clearing the record, setting its fields and adding it. A failed add
 * is reported by gtest with the driver's text but does not stop the fixture. order() reopens Plat
 * and looks the row up by PLA::NUMBER through the key KEY_1.
 */
#include "tests/payments/OrderListFixture.h"

#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

#include <gtest/gtest.h>

namespace kovrida::test {

namespace {

using namespace Qt::StringLiterals;

// One Plat row to be written; project, payer and marker default to 0, so the shorter initialisers
// below write 0 for them, and an order that is not posted carries kNoDate.
struct FixtureOrder {
    std::int64_t number;
    DayNumber date;
    std::int64_t kopecks;
    std::int64_t payee;
    DayNumber posted;
    std::int64_t project = 0;
    std::int64_t payer = 0;
    std::int64_t marker = 0;
};

// Clears the record before filling it, so no field of the previous client carries into this row;
// the full name goes into CLI::PAY_1 and the short one into CLI::NAME.
void addClient(Table &clients, std::int64_t number, const QString &name, const QString &shortName, const QString &inn)
{
    clients.clear();
    clients.record().setInteger(CLI::NOMER, number);
    clients.record().setText(CLI::PAY_1, name);
    clients.record().setText(CLI::NAME, shortName);
    clients.record().setText(CLI::INN, inn);
    EXPECT_TRUE(clients.add()) << clients.error().driverText.toStdString();
}

void addProject(Table &projects, std::int64_t number, const QString &name)
{
    projects.clear();
    projects.record().setInteger(VID::NUMBER, number);
    projects.record().setText(VID::NAME, name);
    EXPECT_TRUE(projects.add()) << projects.error().driverText.toStdString();
}

} // namespace

OrderListFixture::OrderListFixture()
{
    auto clients = openTable(*store.session, "Clients");
    addClient(*clients, kRomashka, u"ООО Ромашка"_s, u"Ромашка"_s, u"7701234567"_s);
    addClient(*clients, kVasilek, u"ООО Василёк"_s, u"Василёк"_s, u"7702345678"_s);
    addClient(*clients, kPayer, u"АО Плательщик"_s, u"Плательщик"_s, QString::fromLatin1(kPayerInn));
    auto projects = openTable(*store.session, "Vid");
    addProject(*projects, kProject, u"Стройка"_s);
    addProject(*projects, kOtherProject, u"Ремонт"_s);

    // Order 5 is dated 20 April, so it falls outside any March period; only order 1 sets a marker
    // (3) and only order 4 a payer, so every other row writes 0 into PLA::COLOR and PLA::PAY.
    const FixtureOrder orders[] = {
        {1, march(1), 10000, kRomashka, kNoDate, 0, 0, 3},
        {2, march(5), 20000, kRomashka, march(6)},
        {3, march(10), 30000, kVasilek, march(12), kProject},
        {4, march(14), 40000, kVasilek, kNoDate, kProject, kPayer},
        {5, dayNumberFromDate(QDate(2026, 4, 20)), 5000, kRomashka, kNoDate},
    };
    auto plat = openTable(*store.session, "Plat");
    for (const FixtureOrder &order : orders) {
        plat->clear();
        Record &record = plat->record();
        // The same number goes into PLA::NUMBER, which order() searches by, and into PLA::NOMER.
        record.setInteger(PLA::NUMBER, order.number);
        record.setInteger(PLA::NOMER, order.number);
        record.setInteger(PLA::YEAR, 2026);
        record.setInteger(PLA::DATEX, order.date);
        record.setDecimal(PLA::S1, money(order.kopecks));
        record.setInteger(PLA::POTREB, order.payee);
        record.setInteger(PLA::PAY, order.payer);
        record.setInteger(PLA::D_BANK, order.posted);
        record.setInteger(PLA::VID, order.project);
        record.setInteger(PLA::COLOR, order.marker);
        // The purpose ends with the order's number, e.g. "Оплата по счету 3" for order 3, so each
        // row's remark differs.
        record.setText(PLA::REMARK_1, u"Оплата по счету "_s + QString::number(order.number));
        EXPECT_TRUE(plat->add()) << plat->error().driverText.toStdString();
    }
}

Record OrderListFixture::order(std::int64_t number)
{
    // A missing number fails the expectation, yet the record is still returned as it stands after
    // the lookup.
    auto plat = openTable(*store.session, "Plat");
    plat->clear();
    plat->record().setInteger(PLA::NUMBER, number);
    EXPECT_TRUE(plat->get(plat->key("KEY_1")));
    return plat->record();
}

} // namespace kovrida::test
