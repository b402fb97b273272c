/*
 * Builds the store the client-bank export tests share: a counterparty fixture seeded with towns,
 * banks of the BIK directory and five counterparty cards, plus a payment-kind record for
 * electronic payment. simpleOrder and singleTaxOrder build ExchangeOrder values, and addOrder
 * turns one into a Plat record and returns its record number. exportOrders and marker then take
 * that record number. exportOrders runs the export on a fixed clock and period, and exchangeLines
 * decodes a produced file for comparison with a golden file.
 */
#include "tests/payments/ExchangeFixture.h"

#include "payments/SingleTaxOrder.h"
#include "shell/SettingsVariants.h"
#include "shell/rules/PaymentRules.h"
#include "store/Dictionary.h"
#include "store/Cp1251.h"
#include "store/Fields.h"

#include <gtest/gtest.h>

namespace kovrida::test {

using namespace Qt::StringLiterals;

namespace {

// Note the order: corrAccount goes to COUNT2 and account to COUNT1.
void bankRequisites(Record &card, const QString &bik, const QString &corrAccount, const QString &account, const QString &bank)
{
    card.setText(CLI::BIK1, bik);
    card.setText(CLI::COUNT2, corrAccount);
    card.setText(CLI::COUNT1, account);
    card.setText(CLI::BANK1, bank);
}

} // namespace

// The amount is 100 kopecks per number, so order number 3 is worth 300 kopecks, one rouble a
// number.
ExchangeOrder simpleOrder(DayNumber date, std::int64_t number, std::int64_t payer, std::int64_t payee, const QString &purpose)
{
    ExchangeOrder order;
    order.date = date;
    order.number = number;
    order.kopecks = 100 * number;
    order.payer = payer;
    order.payee = payee;
    order.purpose = purpose;
    return order;
}

// plat and kinds open on store.session, which needs parties and the store reference into it
// initialized first; members initialize in declaration order, so their order in the struct
// matters.
ExchangeFixture::ExchangeFixture()
    : plat(openTable(*store.session, "Plat"))
    , kinds(openTable(*store.session, "Chem"))
{
    parties.addTown(1, u"Москва"_s);
    parties.addTown(2, u"Тула"_s);
    parties.addBank(u"044525225"_s, u"ПАО СБЕРБАНК"_s, u"30101810400000000225"_s, 1);
    // The Tula bank is registered with no correspondent account.
    parties.addBank(u"017003983"_s, u"ОТДЕЛЕНИЕ ТУЛА БАНКА РОССИИ//УФК по Тульской области"_s, {}, 2);
    enterprise = parties.addCounterparty(u"ООО \"Ромашка\""_s, [](Record &card) {
        card.setText(CLI::INN, u"7707083893"_s);
        card.setText(CLI::KPP, u"773601001"_s);
        bankRequisites(card, u"044525225"_s, u"30101810400000000225"_s, u"40702810938000000001"_s, u"ПАО Сбербанк г. Москва"_s);
    });
    supplier = parties.addCounterparty(u"АО \"Поставщик\""_s, [](Record &card) {
        card.setText(CLI::INN, u"7712345671"_s);
        card.setText(CLI::KPP, u"771201001"_s);
        bankRequisites(card, u"044525225"_s, u"30101810400000000225"_s, u"40702810938000000001"_s, u"ПАО Сбербанк"_s);
    });
    person = parties.addCounterparty(u"Иванов Иван Иванович"_s, [](Record &card) {
        card.setInteger(CLI::FIZIK, 1);
        bankRequisites(card, u"044525225"_s, u"30101810400000000225"_s, u"40817810738000000002"_s, u"ПАО Сбербанк"_s);
    });
    // Its BIK is not among the banks added above, so the directory does not know this card's bank.
    unknownBank = parties.addCounterparty(u"ООО \"Дальний банк\""_s, [](Record &card) {
        card.setText(CLI::INN, u"5001007329"_s);
        bankRequisites(card, u"044525974"_s, u"30101810145250000974"_s, u"40702810210000000003"_s, u"АО \"ТБанк\""_s);
    });
    treasury = parties.addCounterparty(u"УФК по Тульской области (УФНС России по Тульской области)"_s, [](Record &card) {
        card.setText(CLI::INN, u"7107086130"_s);
        card.setText(CLI::KPP, u"710701001"_s);
        bankRequisites(card, u"017003983"_s, u"40102810445370000059"_s, u"03100643000000016600"_s,
                       u"ОТДЕЛЕНИЕ ТУЛА БАНКА РОССИИ//УФК по Тульской области г Тула"_s);
    });
    // addNumbered assigns CHE::NUMBER, and that number becomes the paymentKind of electronic
    // orders.
    kinds->prime();
    kinds->record().setText(CHE::NAME, u"электронно"_s);
    EXPECT_TRUE(kinds->addNumbered());
    electronic = kinds->record().integer(CHE::NUMBER);
}

std::int64_t ExchangeFixture::addOrder(const ExchangeOrder &order)
{
    plat->prime();
    Record &record = plat->record();
    // YEAR is derived from the date, so callers only set the day.
    record.setInteger(PLA::YEAR, dateFromDayNumber(order.date).year());
    record.setInteger(PLA::DATEX, order.date);
    record.setDecimal(PLA::S1, money(order.kopecks));
    record.setInteger(PLA::PAY, order.payer);
    record.setInteger(PLA::POTREB, order.payee);
    // Purpose and budget indicators are stored together in one remark field, joined by
    // PaymentOrderRemark.
    record.setText(PLA::REMARK_1, PaymentOrderRemark {order.purpose, order.indicators}.joined());
    record.setInteger(PLA::STATUS, order.status);
    record.setInteger(PLA::QU1, order.priority);
    record.setText(PLA::ERASE_2, order.code);
    record.setText(PLA::NAZ_PL, order.incomeType);
    record.setInteger(PLA::CHEM_VID, order.paymentKind);
    // ERASE_3 is 1 only when no payment kind is given.
    record.setInteger(PLA::ERASE_3, order.paymentKind == 0 ? 1 : 0);
    record.setInteger(PLA::D_BANK, order.posted);
    record.setInteger(PLA::COLOR, order.marker);
    // addNumbered assigns the record number PLA::NUMBER, which is what this returns; the document
    // number NOMER is a separate field.
    EXPECT_TRUE(plat->addNumbered()) << plat->error().driverText.toStdString();
    const std::int64_t number = plat->record().integer(PLA::NUMBER);
    // NOMER is written in a second put after insertion, and only for a nonzero number; number 0
    // leaves whatever addNumbered left there.
    if (order.number != 0) {
        plat->record().setInteger(PLA::NOMER, order.number);
        EXPECT_TRUE(plat->put());
    }
    return number;
}

ExchangeOrder ExchangeFixture::singleTaxOrder(DayNumber date, std::int64_t number)
{
    // The order form's own steps are followed: find the payment for the date, find or add the
    // treasury card, then fill a scratch Plat record that is never stored. Only payee, status,
    // priority, code and remark are copied from it; payee 0 is passed when the card could not be
    // had.
    const SingleTaxPayment *payment = singleTaxPayment(dateFromDayNumber(date));
    EXPECT_NE(payment, nullptr);
    auto clients = openTable(*store.session, "Clients");
    const auto payee = treasuryPayee(*clients, *payment);
    EXPECT_TRUE(payee) << clients->error().driverText.toStdString();
    Record record(tableDef("Plat"));
    PaymentOrderRemark remark;
    makeSingleTaxOrder(record, remark, payee.value_or(0), *payment);
    ExchangeOrder order = simpleOrder(date, number, enterprise, record.integer(PLA::POTREB), remark.purpose);
    order.indicators = remark.indicators;
    order.status = record.integer(PLA::STATUS);
    order.priority = record.integer(PLA::QU1);
    order.code = record.text(PLA::ERASE_2);
    // The form leaves the payment kind open, so it is set to electronic here.
    order.paymentKind = electronic;
    return order;
}

std::int64_t ExchangeFixture::marker(std::int64_t order)
{
    // The record is cleared first so that only NUMBER is set as the key looked up through index
    // KEY_1.
    plat->clear();
    plat->record().setInteger(PLA::NUMBER, order);
    EXPECT_TRUE(plat->get(plat->key("KEY_1")));
    return plat->record().integer(PLA::COLOR);
}

void ExchangeFixture::removeCounterparty(std::int64_t number)
{
    // erase takes no number, so it acts on the card the preceding lookup by number left in
    // clients.
    parties.counterparty(number);
    EXPECT_TRUE(parties.clients->erase());
}

void ExchangeFixture::addCurrentVariant(const std::function<void(Record &variant)> &fill)
{
    Table setup(*store.session, tableDef("SetUp"));
    // The variant is primed with its defaults and marked current before the optional fill, so fill
    // can override CURRENTX too.
    ASSERT_TRUE(setup.open() && primeNewVariant(setup));
    setup.record().setInteger(SET::CURRENTX, 1);
    if (fill)
        fill(setup.record());
    EXPECT_TRUE(setup.put());
}

ExportOutcome ExchangeFixture::exportOrders(const QString &fileName, const std::vector<std::int64_t> &orders,
                                            std::optional<int> marker, ExchangeFormat format)
{
    // Period, working day and time are the fixed constants, so output matches golden files; the
    // formats carry the default version and no per-account overrides.
    return exportToClientBank(*store.session, fileName, orders, {kPeriod, kWorkingDay, kTime, {}, marker, {format, {}}});
}

QStringList exchangeLines(const QByteArray &bytes)
{
    // A file ending in CRLF splits into a trailing empty string, which is dropped; empty bytes
    // therefore give an empty list.
    QStringList lines = fromCp1251(bytes).split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString goldenExchangeFile(const QString &name)
{
    // KOVRIDA_TEST_DATA_DIR is a string literal joined to the subfolder at compile time.
    return QStringLiteral(KOVRIDA_TEST_DATA_DIR "/clientbank/") + name;
}

} // namespace kovrida::test
