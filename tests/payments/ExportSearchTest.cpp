/*
 * Drives findExportOrders over orders placed in an ExchangeFixture store. It checks which rows the
 * search hands to its consumer, what those rows carry and what the search asks the user. Each test
 * adds orders with add, then search runs findExportOrders with real BIK and KBK directories over
 * the fixture's session. The ask callback logs every question and answers it from the scripted
 * answers queue, and the consumer collects the rows. Each logged question starts with the
 * DRE::COUNT of the row it was about, so a test can tell which order raised which question.
 */
#include "payments/exchange/ExportSearch.h"

#include "directories/BikDirectory.h"
#include "directories/KbkDirectory.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "tests/payments/ExchangeFixture.h"

#include <gtest/gtest.h>

#include <deque>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::ExchangeFixture;
using test::ExchangeOrder;

// Turns a day of March, in the fixed year the tests use, into the store's day number; every order
// date and posting date below goes through it.
DayNumber march(int day)
{
    return dayNumberFromDate(QDate(2024, 3, day));
}

// What the search handed over, and the questions it asked with the number of the order they were about.
class ExportSearchTest : public ::testing::Test {
protected:
    // Stores a simple order from the fixture and returns the value addOrder gives back, which a
    // found row carries as DRE::NUMBER; number is the document number a row carries as DRE::COUNT.
    // Leaving posted at kNoDate keeps the order unposted, and the tests below show that only
    // unposted orders are found.
    std::int64_t add(DayNumber date, std::int64_t number, std::int64_t payer, std::int64_t payee,
                     const QString &purpose = u"Оплата"_s, DayNumber posted = kNoDate)
    {
        ExchangeOrder order = test::simpleOrder(date, number, payer, payee, purpose);
        order.posted = posted;
        return fixture.addOrder(order);
    }

    // Runs one search over ExchangeFixture::kPeriod with the check on or off. Each row is stored
    // before take is asked, so the row on which take returns false still comes back and the search
    // then stops; with no take every row is kept. Any store error fails the test with the driver's
    // text.
    std::vector<Record> search(bool check = true, const std::function<bool(const Record &)> &take = {})
    {
        const BikDirectory banks(*fixture.store.session);
        const KbkDirectory budgetCodes(*fixture.store.session);
        std::vector<Record> rows;
        const auto ask = [this](const Record &row, const QString &question) {
            questions.push_back(QString::number(row.integer(DRE::COUNT)) + u": "_s + question);
            // Once the queue is used up every further question is answered yes, so a test that
            // scripts nothing lets every order go on.
            if (answers.empty())
                return true;
            const bool yes = answers.front();
            answers.pop_front();
            return yes;
        };
        const StoreError error = findExportOrders(*fixture.store.session, {ExchangeFixture::kPeriod, check, {}},
                                                  {banks, budgetCodes, ask}, [&](const Record &row) {
                                                      rows.push_back(row);
                                                      return !take || take(row);
                                                  });
        EXPECT_FALSE(error) << error.driverText.toStdString();
        return rows;
    }

    static std::vector<std::int64_t> numbers(const std::vector<Record> &rows)
    {
        std::vector<std::int64_t> shown;
        for (const Record &row : rows)
            shown.push_back(row.integer(DRE::COUNT));
        return shown;
    }

    ExchangeFixture fixture;
    std::deque<bool> answers; // in turn; yes once they run out
    QStringList questions;
};

TEST_F(ExportSearchTest, FindsTheUnpostedOrdersOfThePeriodInDateOrder)
{
    const std::int64_t ours = fixture.enterprise;
    const std::int64_t theirs = fixture.supplier;
    // Only orders 2, 4 and 6 are unposted and dated inside the period: 1 and 5 fall on the 6th and
    // the 12th, outside it, and 3 was posted on the 9th. The two dated the 7th come as 2 then 6,
    // before 4 of the 11th.
    add(march(11), 4, ours, theirs);
    add(march(6), 1, ours, theirs);
    add(march(7), 2, ours, theirs);
    add(march(8), 3, ours, theirs, u"Оплата"_s, march(9));
    add(march(12), 5, ours, theirs);
    add(march(7), 6, ours, theirs);
    EXPECT_EQ(numbers(search()), (std::vector<std::int64_t> {2, 6, 4}));
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(ExportSearchTest, EmptyPeriodFindsNothing)
{
    add(march(8), 3, fixture.enterprise, fixture.supplier, u"Оплата"_s, march(9));
    EXPECT_TRUE(search().empty());
}

TEST_F(ExportSearchTest, RowCarriesTheOrderItsNamesAndThePreparedPurpose)
{
    // The purpose starts with a line break, has another inside and runs past 120 characters. The
    // row's REMARK drops the leading break, turns the inner one into a single space and keeps the
    // first 120 characters.
    const std::int64_t order = add(march(8), 7, fixture.enterprise, fixture.supplier,
                                   u"\r\nОплата по счету\r\n"_s + QString(200, u'я'));
    const std::vector<Record> rows = search();
    ASSERT_EQ(rows.size(), 1u);
    const Record &row = rows[0];
    EXPECT_EQ(row.integer(DRE::NUMBER), order);
    EXPECT_EQ(row.integer(DRE::DATE), march(8));
    EXPECT_EQ(row.decimal(DRE::SUMMA), money(700));
    EXPECT_EQ(row.integer(DRE::PAY), fixture.enterprise);
    EXPECT_EQ(row.text(DRE::NENT), u"ООО \"Ромашка\""_s);
    EXPECT_EQ(row.text(DRE::NCLIENT), u"АО \"Поставщик\""_s);
    EXPECT_EQ(row.text(DRE::REMARK), (u"Оплата по счету "_s + QString(200, u'я')).left(120));
    // An order that raised no question carries ACTION 0 and SELECT 1.
    EXPECT_EQ(row.integer(DRE::ACTION), 0);
    EXPECT_EQ(row.integer(DRE::SELECT), 1);
}

// The names of the order before never stand in for a party that is not given or is gone, and the
// check asks about the missing party: an order the user lets go on is picked, one stopped is not.
TEST_F(ExportSearchTest, MissingPartyIsBlankAndAskedAbout)
{
    add(march(8), 1, fixture.enterprise, fixture.supplier);
    const std::int64_t gone = fixture.parties.addCounterparty(u"Удалённый"_s);
    add(march(8), 2, fixture.enterprise, 0);
    add(march(8), 3, fixture.enterprise, gone);
    fixture.removeCounterparty(gone);
    // The first answer goes to order 2 (no payee) and the second to order 3 (removed payee); order
    // 1 has its payee and is not asked about.
    answers = {false, true};
    const std::vector<Record> rows = search();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].text(DRE::NCLIENT), QString());
    EXPECT_EQ(rows[2].text(DRE::NCLIENT), QString());
    const QString missing = u" В документе не указан контрагент-получатель| или его карточка удалена !"
                            u"|| Продолжить подготовку документа к печати ?"_s;
    EXPECT_EQ(questions, (QStringList {u"2: "_s + missing, u"3: "_s + missing}));
    // Stopping order 2 still hands its row over, only marked ACTION 1 and unselected.
    EXPECT_EQ(rows[1].integer(DRE::ACTION), 1);
    EXPECT_EQ(rows[1].integer(DRE::SELECT), 0);
    EXPECT_EQ(rows[2].integer(DRE::ACTION), 0);
    EXPECT_EQ(rows[2].integer(DRE::SELECT), 1);
}

TEST_F(ExportSearchTest, CheckKnowsTheTreasuryAndAsksAboutAnUnknownBank)
{
    // The order to the fixture's treasury raises no question, so only the unknown bank of order 2
    // is logged.
    add(march(8), 1, fixture.enterprise, fixture.treasury);
    add(march(8), 2, fixture.enterprise, fixture.unknownBank);
    const std::vector<Record> rows = search();
    EXPECT_EQ(questions, (QStringList {u"2:  В банковских реквизитах контрагента:| ООО \"Дальний банк\"|| Обнаружена ошибка:|"
                                       u" Неизвестный банк (см. справочник БИК)|| Продолжить подготовку документа к печати ?"_s}));
}

// The single tax payment made in one step goes out with the real Treasury requisites and no question;
// one sent to another treasury account is asked about.
TEST_F(ExportSearchTest, SingleTaxPaymentPassesEveryCheckOnlyToItsTreasuryAccount)
{
    fixture.addOrder(fixture.singleTaxOrder(march(8), 1));
    ExchangeOrder elsewhere = fixture.singleTaxOrder(march(8), 2);
    elsewhere.payee = fixture.treasury;
    fixture.addOrder(elsewhere);
    // Both orders are listed, since the one unscripted question is answered yes.
    EXPECT_EQ(numbers(search()), (std::vector<std::int64_t> {1, 2}));
    ASSERT_EQ(questions.size(), 1) << questions.join(u'\n').toStdString();
    EXPECT_EQ(questions[0], u"2:  В документе:| Единый налоговый платеж (КБК 18201061201010000510) перечисляется на счет "
                            u"03100643000000018500 в БИК 017003983 (Казначейство России (ФНС России))|| Продолжить подготовку документа к печати ?"_s);
}

TEST_F(ExportSearchTest, CheckTurnedOffAsksNothingAndPicksAll)
{
    // Order 1 has no payee, and order 2 has no payer and an unknown bank; with the check off, the
    // scripted noes are never used.
    add(march(8), 1, fixture.enterprise, 0);
    add(march(8), 2, 0, fixture.unknownBank);
    answers = {false, false};
    const std::vector<Record> rows = search(false);
    EXPECT_TRUE(questions.isEmpty());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].integer(DRE::SELECT), 1);
    EXPECT_EQ(rows[1].integer(DRE::SELECT), 1);
}

TEST_F(ExportSearchTest, StopsWhenTheTakerSaysSo)
{
    add(march(8), 1, fixture.enterprise, fixture.supplier);
    add(march(9), 2, fixture.enterprise, fixture.supplier);
    // The first row is kept before take refuses it, so exactly one row comes back although two
    // orders qualify.
    EXPECT_EQ(search(true, [](const Record &) { return false; }).size(), 1u);
}

} // namespace
} // namespace kovrida
