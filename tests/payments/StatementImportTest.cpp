/*
 * Tests the reading of a bank statement and its application to stored orders. readBankStatement
 * accepts Windows-1251 or UTF-8 text with any line ending, reads each account section and each
 * document, and names what makes a file no statement. importBankStatement marks outgoing documents
 * that agree with an order in number, date, amount and both accounts, and stores their debit day.
 * A document that differs in any of these is listed as unmatched. A second import reports the
 * order as already marked, and incoming money is only counted.
 */
#include "payments/exchange/BankStatement.h"
#include "payments/exchange/StatementImport.h"
#include "store/Cp1251.h"
#include "tests/payments/StatementFixture.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::ExchangeFixture;
using test::StatementEncoding;
using test::StatementFile;

// kMarch8 is the date of every order these tests add; kMarch11 is the debit day the statements
// give.
constexpr DayNumber kMarch8 = ExchangeFixture::kWorkingDay - 2;
constexpr DayNumber kMarch11 = ExchangeFixture::kWorkingDay + 1;

// A document as a bank writes one, with only the keys the test gives.
QStringList bankDocument(const QStringList &values)
{
    return QStringList {u"СекцияДокумент=Платежное поручение"_s} + values + QStringList {u"КонецДокумента"_s};
}

TEST(BankStatement, ReadsWhateverEncodingAndLineEndsTheBankChose)
{
    struct Case {
        const char *name;
        StatementEncoding encoding;
        QString lineEnd;
    };
    // bytes() always writes the header line for Windows encoding, so the UTF-8 case checks that
    // the reader goes by the bytes and not by that header.
    const Case cases[] = {
        {"Windows-1251, CR LF", StatementEncoding::Windows1251, u"\r\n"_s},
        {"UTF-8 under a header that says Windows, LF", StatementEncoding::Utf8, u"\n"_s},
        {"Windows-1251, CR", StatementEncoding::Windows1251, u"\r"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StatementFile file;
        file.encoding = c.encoding;
        file.lineEnd = c.lineEnd;
        file.documents = {bankDocument({u"Номер=15"_s, u"Дата=08.03.2024"_s, u"Сумма=1500.50"_s,
                                        u"ПлательщикСчет=40702810938000000001"_s, u"Получатель1=АО \"Поставщик\""_s,
                                        u"ДатаСписано=11.03.2024"_s})};
        const StatementReading reading = readBankStatement(file.bytes());
        ASSERT_EQ(reading.error, StatementError::None);
        EXPECT_EQ(reading.statement.version, u"1.03"_s);
        ASSERT_EQ(reading.statement.documents.size(), 1u);
        const StatementDocument &document = reading.statement.documents.front();
        EXPECT_EQ(document.number, u"15"_s);
        EXPECT_EQ(document.date, kMarch8);
        // money() takes kopecks: 150050 is the 1500.50 written in the document.
        EXPECT_EQ(document.amount, money(150050));
        EXPECT_EQ(document.payeeName, u"АО \"Поставщик\""_s);
        EXPECT_EQ(document.payeeAccount, QString()); // left out by the bank
        EXPECT_EQ(document.debited, kMarch11);
        // Outgoing because the document has a debit date; the next test's document has only a date
        // of money coming in and is not outgoing.
        EXPECT_TRUE(document.outgoing());
    }
}

TEST(BankStatement, ReadsEveryAccountSectionWithItsBalances)
{
    StatementFile file;
    file.accounts = {u"40702810938000000001"_s, u"40702810210000000003"_s};
    file.documents = {bankDocument({u"Номер=1"_s, u"ДатаПоступило=11.03.2024"_s})};
    const StatementReading reading = readBankStatement(file.bytes());
    ASSERT_EQ(reading.error, StatementError::None);
    ASSERT_EQ(reading.statement.accounts.size(), 2u);
    EXPECT_EQ(reading.statement.accounts[1].account, u"40702810210000000003"_s);
    // 985000 kopecks is the closing balance of 9850.00 that bytes() writes for every account.
    EXPECT_EQ(reading.statement.accounts[1].closing, money(985000));
    EXPECT_EQ(reading.statement.period, (Period {ExchangeFixture::kPeriod.start, kMarch11}));
    EXPECT_FALSE(reading.statement.documents.front().outgoing());
}

TEST(BankStatement, RefusesWhatIsNoStatement)
{
    // The bytes are cut where the end-of-document marker starts, so the file stops inside a
    // document.
    StatementFile cut;
    cut.documents = {bankDocument({u"Номер=1"_s})};
    QByteArray cutBytes = cut.bytes();
    cutBytes.truncate(cutBytes.indexOf(toCp1251(u"КонецДокумента"_s).value()));
    // An exchange file with a document but no account section, like the files sent to the bank.
    const QByteArray exportFile = toCp1251(u"1CClientBankExchange\r\nВерсияФормата=1.02\r\nСекцияДокумент=Платежное "
                                           u"поручение\r\nНомер=1\r\nКонецДокумента\r\nКонецФайла\r\n"_s).value();
    const struct {
        const char *name;
        QByteArray bytes;
        StatementError error;
    } cases[] = {
        {"empty", {}, StatementError::NotExchangeFile},
        {"some other text", "Hello\r\n1CClientBankExchange\r\n", StatementError::NotExchangeFile},
        {"orders sent to the bank", exportFile, StatementError::NoAccountSection},
        {"cut inside a document", cutBytes, StatementError::Unfinished},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readBankStatement(c.bytes).error, c.error);
    }
}

// The parties of the fixture and a statement file the test writes.
struct Import {
    StatementImportOutcome run(const StatementFile &file)
    {
        test::writeBytes(path(), file.bytes());
        return importBankStatement(*fixture.store.session, path());
    }

    // Dated kMarch8 and paid from the fixture's enterprise. The default 150000 kopecks is the
    // 1500.00 the documents below carry.
    std::int64_t order(std::int64_t number, std::int64_t payee, std::int64_t kopecks = 150000)
    {
        test::ExchangeOrder order = test::simpleOrder(kMarch8, number, fixture.enterprise, payee);
        order.kopecks = kopecks;
        return fixture.addOrder(order);
    }

    QString path() const { return fixture.store.folder.file(u"statement.txt"_s); }

    ExchangeFixture fixture;
};

TEST(StatementImport, MarksTheOrderOurExportSentAndASecondImportChangesNothing)
{
    Import x;
    const std::int64_t sent = x.order(15, x.fixture.unknownBank);
    // Not in the statement, so it must keep no bank date.
    const std::int64_t other = x.order(16, x.fixture.unknownBank);
    StatementFile file;
    file.documents = {test::exportedDocument(x.fixture, sent, kMarch11)};

    const StatementImportOutcome first = x.run(file);
    ASSERT_EQ(first.failure, StatementImportFailure::None);
    EXPECT_EQ(first.marked, std::vector<std::int64_t> {sent});
    EXPECT_EQ(test::bankDate(x.fixture, sent), kMarch11);
    EXPECT_EQ(test::bankDate(x.fixture, other), kNoDate);

    const StatementImportOutcome second = x.run(file);
    EXPECT_TRUE(second.marked.empty());
    EXPECT_EQ(second.alreadyMarked, std::vector<std::int64_t> {sent});
    EXPECT_TRUE(second.unmatched.empty());
    EXPECT_EQ(test::bankDate(x.fixture, sent), kMarch11);
    // The third summary line is the already-marked count, in the same order as the command prints
    // it.
    EXPECT_EQ(statementImportSummary(second).at(2), u"Уже были отмечены ранее: 1"_s);
}

TEST(StatementImport, ADocumentThatDiffersInAnyRequisiteMatchesNoOrder)
{
    Import x;
    const std::int64_t order = x.order(15, x.fixture.unknownBank);
    // Each case replaces one of these lines by index, so every document differs from order 15 in
    // exactly one requisite.
    const QStringList matching {u"Номер=15"_s, u"Дата=08.03.2024"_s, u"Сумма=1500.00"_s,
                                u"ПлательщикСчет=40702810938000000001"_s, u"ПолучательСчет=40702810210000000003"_s};
    const struct {
        const char *name;
        int line;
        QString value;
    } cases[] = {
        {"number", 0, u"Номер=16"_s},
        {"date", 1, u"Дата=07.03.2024"_s},
        {"amount", 2, u"Сумма=1500.01"_s},
        {"payer account", 3, u"ПлательщикСчет=40702810938000000099"_s},
        {"payee account", 4, u"ПолучательСчет=40702810938000000001"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList values = matching;
        values[c.line] = c.value;
        StatementFile file;
        // A payee name is added so the unmatched text can be checked to include it.
        file.documents = {bankDocument(values + QStringList {u"Получатель1=ООО Дальний банк"_s, u"ДатаСписано=11.03.2024"_s})};
        const StatementImportOutcome outcome = x.run(file);
        EXPECT_TRUE(outcome.marked.empty());
        ASSERT_EQ(outcome.unmatched.size(), 1u);
        EXPECT_TRUE(statementDocumentText(outcome.unmatched.front()).contains(u"получатель ООО Дальний банк"_s));
    }
    // Checked after all five runs: none of the near-miss documents marked the order.
    EXPECT_EQ(test::bankDate(x.fixture, order), kNoDate);
}

TEST(StatementImport, TwoEqualPaymentsMarkTwoEqualOrdersAndMoneyComingInIsLeftAlone)
{
    Import x;
    const std::int64_t first = x.order(15, x.fixture.unknownBank);
    const std::int64_t second = x.order(15, x.fixture.unknownBank);
    // The amount is written without kopecks and still matches the 1500.00 of the orders.
    const QStringList payment {u"Номер=15"_s, u"Дата=08.03.2024"_s, u"Сумма=1500"_s, u"ДатаСписано=11.03.2024"_s};
    StatementFile file;
    file.encoding = StatementEncoding::Utf8;
    file.lineEnd = u"\n"_s;
    file.accounts = {u"40702810938000000001"_s, u"40702810210000000003"_s};
    // Two equal debits mark the two equal orders, one each, in order of the documents. The third
    // document has a date of money coming in, so it is counted as incoming and marks nothing.
    file.documents = {bankDocument(payment), bankDocument(payment),
                      bankDocument({u"Номер=15"_s, u"Дата=08.03.2024"_s, u"Сумма=1500.00"_s, u"ДатаПоступило=11.03.2024"_s})};
    const StatementImportOutcome outcome = x.run(file);
    EXPECT_EQ(outcome.marked, (std::vector<std::int64_t> {first, second}));
    EXPECT_EQ(outcome.outgoing, 2);
    EXPECT_EQ(outcome.incoming, 1);
    EXPECT_EQ(test::bankDate(x.fixture, second), kMarch11);
}

TEST(StatementImport, AFileThatIsNoStatementChangesNothing)
{
    Import x;
    const std::int64_t order = x.order(15, x.fixture.unknownBank);
    // The orders sent to the bank are an exchange file too, but no statement.
    x.fixture.exportOrders(x.path(), {order});
    const StatementImportOutcome outcome = importBankStatement(*x.fixture.store.session, x.path());
    EXPECT_EQ(outcome.failure, StatementImportFailure::NotAStatement);
    EXPECT_TRUE(statementImportFailureMessage(outcome).contains(u"не выписка"_s));
    EXPECT_EQ(test::bankDate(x.fixture, order), kNoDate);
    // A path with no file behind it fails as unreadable rather than as no statement.
    EXPECT_EQ(importBankStatement(*x.fixture.store.session, x.fixture.store.folder.file(u"none.txt"_s)).failure,
              StatementImportFailure::CannotRead);
}

} // namespace
} // namespace kovrida
