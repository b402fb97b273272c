/*
 * Builds the store for the register tests: the constructor adds four clients, two projects and one
 * payment kind and keeps their numbers, and addOrder writes one payment order per call into the
 * Plat table held open in plat. Both go through a table's addNumbered, which gives the new record
 * its number before further fields are read or set.
 */
#include "tests/payments/RegisterFixture.h"

#include "store/Fields.h"

#include <gtest/gtest.h>

namespace kovrida::test {

namespace {

using namespace Qt::StringLiterals;

// Opens the table named by label, primes a blank record, sets the name, lets fill set more fields,
// adds it under a new number and returns that number read from the number field; a failed add is
// only an EXPECT, so the fixture goes on.
std::int64_t addNamed(Session &session, const char *label, Field number, Field name, const QString &text,
                      const std::function<void(Record &)> &fill = {})
{
    const auto table = openTable(session, label);
    table->prime();
    table->record().setText(name, text);
    if (fill)
        fill(table->record());
    EXPECT_TRUE(table->addNumbered()) << table->error().driverText.toStdString();
    return table->record().integer(number);
}

// Sets CLI::HOME to 1 and the bank name, which is how the fixture makes alpha and beta the own
// enterprises.
std::function<void(Record &)> ownEnterprise(const QString &bank)
{
    return [bank](Record &client) {
        client.setInteger(CLI::HOME, 1);
        client.setText(CLI::BANK1, bank);
    };
}

} // namespace

RegisterFixture::RegisterFixture()
    : plat(openTable(*store.session, "Plat"))
{
    Session &session = *store.session;
    alpha = addNamed(session, "Clients", CLI::NOMER, CLI::PAY_1, u"ООО Альфа"_s, ownEnterprise(u"Банк Север"_s));
    beta = addNamed(session, "Clients", CLI::NOMER, CLI::PAY_1, u"ООО Бета"_s, ownEnterprise(u"Банк Юг"_s));
    supplier = addNamed(session, "Clients", CLI::NOMER, CLI::PAY_1, u"ООО Поставщик"_s);
    person = addNamed(session, "Clients", CLI::NOMER, CLI::PAY_1, u"ИП Сидоров"_s);
    building = addNamed(session, "Vid", VID::NUMBER, VID::NAME, u"Стройка"_s);
    repair = addNamed(session, "Vid", VID::NUMBER, VID::NAME, u"Ремонт"_s);
    electronic = addNamed(session, "Chem", CHE::NUMBER, CHE::NAME, u"Электронно"_s);
}

void RegisterFixture::addOrder(const RegisterOrder &order)
{
    // YEAR is set before addNumbered, and the number it assigns is then overwritten with
    // order.number before put() stores the whole record; a failed ASSERT returns from addOrder
    // early.
    plat->prime();
    Record &record = plat->record();
    record.setInteger(PLA::YEAR, 2026);
    ASSERT_TRUE(plat->addNumbered()) << plat->error().driverText.toStdString();
    record.setInteger(PLA::NOMER, order.number);
    record.setInteger(PLA::DATEX, order.date);
    record.setDecimal(PLA::S1, money(order.kopecks));
    record.setInteger(PLA::D_BANK, order.posted);
    record.setInteger(PLA::PAY, order.payer);
    record.setInteger(PLA::POTREB, order.payee);
    record.setInteger(PLA::VID, order.project);
    record.setInteger(PLA::CHEM_VID, order.kind);
    record.setInteger(PLA::ERASE_3, order.withoutKind ? 1 : 0);
    record.setInteger(PLA::MARK, order.mark);
    record.setInteger(PLA::ACTION, order.action);
    record.setInteger(PLA::QU1, order.priority);
    record.setInteger(PLA::SR1, order.due);
    ASSERT_TRUE(plat->put()) << plat->error().driverText.toStdString();
}

} // namespace kovrida::test
