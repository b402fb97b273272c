// A single tax payment (ЕНП) made in one step, as the button of the order form makes it, with the real
// Treasury requisites: every check lets it go, the printed form carries its budget fields, the
// exchange file its lines, and the bank's statement that lists it gives it its bank-passage date once.
#include "directories/BikDirectory.h"
#include "directories/KbkDirectory.h"
#include "output/report/ReportFiles.h"
#include "payments/OrderRuleCheck.h"
#include "payments/RequisiteChecks.h"
#include "payments/exchange/ExportSearch.h"
#include "payments/exchange/StatementImport.h"
#include "payments/print/OrderFormGeometry.h"
#include "payments/print/OrderPrintRun.h"
#include "store/Fields.h"
#include "tests/output/PdfTools.h"
#include "tests/payments/StatementFixture.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <QDir>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::ExchangeFixture;

// Days are plain numbers, so a year is added as 365 days. From the working day, two days after the
// 08.03.2024 that kWorkingDay - 2 prints as elsewhere, two such years reach the same date in 2026,
// since the 2024 leap day lies before March.
constexpr DayNumber kDaysInYear = 365;
constexpr DayNumber kDay = ExchangeFixture::kWorkingDay + 2 * kDaysInYear; // 10.03.2026
// The day after the order; the statement gives it as the debit day, and the import must store it
// as the bank-passage date.
constexpr DayNumber kDebited = kDay + 1;
// Appears as Номер=17 in the exchange file.
constexpr std::int64_t kNumber = 17;

// The Treasury's requisites as the tax service publishes them.
const QString kBudgetCode = u"18201061201010000510"_s;
// These strings are compared exactly with the stored payee, the printed cells and the exchange
// lines, so they must agree with what singleTaxOrder stores.
const QString kTreasuryInn = u"7727406020"_s;
const QString kTreasuryKpp = u"770801001"_s;
const QString kTreasuryBik = u"017003983"_s;
const QString kTreasuryAccount = u"03100643000000018500"_s;      // field 17
const QString kSingleTreasuryAccount = u"40102810445370000059"_s; // field 15
const QString kTreasuryName = u"Казначейство России (ФНС России)"_s;

// Each test starts from a new fixture holding one single-tax order, whose key is kept in order.
class SingleTaxChainTest : public ::testing::Test {
protected:
    SingleTaxChainTest()
    {
        fixture.addCurrentVariant(); // the check of requisites on
        order = fixture.addOrder(fixture.singleTaxOrder(kDay, kNumber));
    }

    // Reads the order back by its number through KEY_1. EXPECT_TRUE is used because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    Record storedOrder()
    {
        fixture.plat->clear();
        fixture.plat->record().setInteger(PLA::NUMBER, order);
        EXPECT_TRUE(fixture.plat->get(fixture.plat->key("KEY_1")));
        return fixture.plat->record();
    }

    QString path(const QString &name) const { return fixture.store.folder.file(name); }

    ExchangeFixture fixture;
    std::int64_t order = 0;
    // Shared by the callbacks of the print and the export search; an empty list at the end shows
    // that neither asked anything.
    QStringList questions; // what the checks of the print and the export asked
};

TEST_F(SingleTaxChainTest, RealTreasuryRequisitesPassEveryCheck)
{
    const Record made = storedOrder();
    // The payee is the party named in the order's POTREB field.
    const Record payee = fixture.parties.counterparty(made.integer(PLA::POTREB));
    ASSERT_EQ(payee.text(CLI::INN), kTreasuryInn);
    ASSERT_EQ(payee.text(CLI::COUNT1), kTreasuryAccount);
    ASSERT_EQ(payee.text(CLI::COUNT2), kSingleTreasuryAccount);
    // The remark holds the purpose and the budget indicators; the KBK is read from it.
    const PaymentOrderRemark remark = PaymentOrderRemark::split(made.text(PLA::REMARK_1));
    // Each check returns an optional message: empty means the value passed. value_or shows the
    // message on failure.
    const struct {
        const char *check;
        CheckResult result;
    } checks[] = {
        {"INN", CheckINN(payee.text(CLI::INN), false)},
        {"KPP", CheckKPP(payee.text(CLI::KPP))},
        {"BIK", CheckBIK(payee.text(CLI::BIK1))},
        {"account 17", CheckAccount(payee.text(CLI::COUNT1), payee.text(CLI::BIK1))},
        {"account 15", CheckCorrAccount(payee.text(CLI::COUNT2), payee.text(CLI::BIK1))},
        {"KBK", CheckKBK(remark.indicator(BudgetIndicator::BudgetCode))},
        {"UIN", CheckUIN(made.text(PLA::ERASE_2))},
    };
    for (const auto &c : checks)
        EXPECT_FALSE(c.result) << c.check << ": " << c.result.value_or(QString()).toStdString();
    // The rule check gets the order, its payee, the way of sending and the purpose; an empty list
    // means no rule objects.
    EXPECT_EQ(orderRuleProblems(orderRuleFacts(made, &payee, u"электронно"_s, remark.purpose)), QStringList());

    // The check before printing and the one of the export search ask nothing and let the order go.
    const BikDirectory banks(*fixture.store.session);
    const KbkDirectory budgetCodes(*fixture.store.session);
    // Every question asked before printing is recorded and answered false.
    const OrderPrint printed = buildOrderPrint(*fixture.store.session, {order, std::nullopt}, {},
                                               {banks, budgetCodes, [&](const PrintedOrder &, const QString &question) {
                                                    questions << question;
                                                    return false;
                                                }});
    ASSERT_EQ(printed.orders.size(), 1u);
    // On failure, unfit tells why the order was left out.
    EXPECT_TRUE(printed.orders[0].printed) << printed.orders[0].unfit.toStdString();
    std::vector<std::int64_t> picked;
    // The search covers only kDay. Rows whose SELECT is 1 are the ones it picked, and only the
    // single-tax order may be among them.
    const StoreError searched = findExportOrders(
        *fixture.store.session, {{kDay, kDay}, true, {}},
        {banks, budgetCodes, [&](const Record &, const QString &question) {
             questions << question;
             return false;
         }},
        [&](const Record &row) {
            if (row.integer(DRE::SELECT) == 1)
                picked.push_back(row.integer(DRE::NUMBER));
            return true;
        });
    // A false StoreError means the search itself succeeded.
    EXPECT_FALSE(searched);
    EXPECT_EQ(picked, std::vector<std::int64_t> {order});
    EXPECT_EQ(questions, QStringList()) << questions.join(u'\n').toStdString();
}

// Fields 101, 104-109, the payee's bank (13) with 14 and 15, the payee (16) with its account (17), INN and
// KPP, 22 and the priority stand in their cells.
TEST_F(SingleTaxChainTest, PrintedFormCarriesTheTreasuryAndBudgetFields)
{
    const BikDirectory banks(*fixture.store.session);
    const KbkDirectory budgetCodes(*fixture.store.session);
    const OrderPrint printed = buildOrderPrint(*fixture.store.session, {order, std::nullopt}, {},
                                               {banks, budgetCodes, [](const PrintedOrder &, const QString &) { return false; }});
    // writePdf needs at least one page to write.
    ASSERT_FALSE(printed.report.pages.empty());
    const QString pdf = path(u"single-tax.pdf"_s);
    ASSERT_FALSE(writePdf(printed.report, {1}, pdf));
    // Words with their positions, so each value can be found inside its cell.
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    using enum orderform::OrderFormField;
    const struct {
        orderform::OrderFormField field;
        QString value;
    } cells[] = {
        {Status, u"01"_s},
        {BudgetCode, kBudgetCode},
        {Oktmo, u"0"_s},
        {Basis, u"0"_s},
        {TaxPeriod, u"0"_s},
        {DocumentNumber, u"0"_s},
        {DocumentDate, u"0"_s},
        {PayeeBank, u"ОКЦ № 2 ГУ Банка России по ЦФО//УФК по Тульской области, г. Тула"_s},
        {PayeeBik, kTreasuryBik},
        {PayeeBankAccount, kSingleTreasuryAccount},
        {PayeeAccount, kTreasuryAccount},
        {PayeeInn, kTreasuryInn},
        {PayeeKpp, kTreasuryKpp},
        {Payee, kTreasuryName},
        {PaymentCode, u"0"_s},
        {Priority, u"5"_s},
    };
    // Each field's value cell is taken in millimetres, placed on the page and turned into a PDF
    // box. The value is checked word by word, because the PDF yields separate words; the bank
    // name, for example, is checked as several words.
    for (const auto &c : cells) {
        const QRectF cell = test::pdfBoxOfMm(orderform::onPage(orderform::valueCell(c.field).cell));
        for (const QString &word : c.value.split(u' '))
            EXPECT_TRUE(test::printedInside(words, word, cell)) << "«" << word.toStdString() << "» of field " << static_cast<int>(c.field);
    }
    // The picture of the first page is only saved for viewing; nothing checks it.
    QDir().mkpath(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots"));
    pageImage(printed.report.pages[0], 100).save(QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots/single-tax-order.png"));
}

// The exchange file in 1.03 carries the budget fields and the Treasury; the statement that lists the
// document as paid gives the order its bank-passage date, and a second import changes nothing.
TEST_F(SingleTaxChainTest, ExportedAndMatchedOnceByTheStatementThatListsIt)
{
    const QString exchange = path(u"single-tax.txt"_s);
    // One document must be written, in format 1.03.
    ASSERT_EQ(fixture.exportOrders(exchange, {order}, std::nullopt, ExchangeFormat::V103).written, 1);
    const QStringList lines = test::exchangeLines(test::readBytes(exchange));
    // The second line holds the version, after the header line.
    EXPECT_EQ(lines.value(1), u"ВерсияФормата=1.03"_s);
    // Each line must appear exactly once, which catches a repeated line as well as a missing one.
    // Keys such as ПоказательТипа= are expected with empty values.
    for (const QString &line :
         {u"Номер=17"_s, u"Дата=10.03.2026"_s, u"ПолучательИНН="_s + kTreasuryInn, u"ПолучательКПП="_s + kTreasuryKpp,
          u"Получатель1="_s + kTreasuryName, u"ПолучательРасчСчет="_s + kTreasuryAccount,
          u"ПолучательБИК="_s + kTreasuryBik, u"ПолучательКорсчет="_s + kSingleTreasuryAccount, u"Очередность=5"_s,
          u"СтатусСоставителя=01"_s, u"ПоказательКБК="_s + kBudgetCode, u"ОКАТО=0"_s, u"ПоказательОснования=0"_s,
          u"ПоказательПериода=0"_s, u"ПоказательНомера=0"_s, u"ПоказательДаты=0"_s, u"ПоказательТипа="_s,
          u"Код=0"_s, u"КодНазПлатежа="_s, u"НазначениеПлатежа=Единый налоговый платеж"_s})
        EXPECT_EQ(lines.count(line), 1) << line.toStdString();

    test::StatementFile statement;
    // The period runs from the order's day to its debit day.
    statement.period = {kDay, kDebited};
    // The document exactly as exported, plus its debit day, so all its requisites agree with the
    // order.
    statement.documents = {test::exportedDocument(fixture, order, kDebited)};
    const QString statementPath = path(u"kl_to_1c.txt"_s);
    test::writeBytes(statementPath, statement.bytes());

    const StatementImportOutcome first = importBankStatement(*fixture.store.session, statementPath);
    ASSERT_EQ(first.failure, StatementImportFailure::None);
    EXPECT_EQ(first.marked, std::vector<std::int64_t> {order});
    EXPECT_TRUE(first.unmatched.empty());
    EXPECT_EQ(test::bankDate(fixture, order), kDebited);

    // The same file again: the order is reported as already marked and keeps the date from the
    // first import.
    const StatementImportOutcome second = importBankStatement(*fixture.store.session, statementPath);
    ASSERT_EQ(second.failure, StatementImportFailure::None);
    EXPECT_TRUE(second.marked.empty());
    EXPECT_EQ(second.alreadyMarked, std::vector<std::int64_t> {order});
    EXPECT_EQ(test::bankDate(fixture, order), kDebited);
}

} // namespace
} // namespace kovrida
