/*
 * Tests the import-statement command: given a statement file, it prints how many debits and
 * credits the statement holds, how many orders it marked or found already marked, and how many
 * documents it could not match, with one line for each of those. It also stores the debit day as
 * the order's bank-passage date. A missing file argument or a file that is not a statement gives
 * the bad-usage exit code, a message on the error stream and nothing on the output stream.
 */
#include "cli/StatementCommands.h"

#include "cli/ExitCode.h"
#include "tests/payments/StatementFixture.h"
#include "tests/support/CommandRun.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::ExchangeFixture;

// Relative to the fixture's working day; the expected output below prints kMarch8 as 08.03.2024.
constexpr DayNumber kMarch8 = ExchangeFixture::kWorkingDay - 2;
constexpr DayNumber kMarch11 = ExchangeFixture::kWorkingDay + 1;

// Runs the command with captured output and error streams, so a test can check the exit code and
// both texts.
test::CommandRun importStatement(ExchangeFixture &fixture, const QStringList &args)
{
    return test::runCommand([&](QTextStream &out, QTextStream &err) {
        return runStatementCommand(args, *fixture.store.session, out, err);
    });
}

TEST(StatementCommand, MarksTheOrdersAndListsTheDocumentsNotFound)
{
    ExchangeFixture fixture;
    const std::int64_t order = fixture.addOrder(test::simpleOrder(kMarch8, 15, fixture.enterprise, fixture.supplier));
    test::StatementFile file;
    // A copy of the real document with its number changed from 15 to 99, so it matches no stored
    // order.
    QStringList stranger = test::exportedDocument(fixture, order, kMarch11);
    stranger.replaceInStrings(u"Номер=15"_s, u"Номер=99"_s);
    file.documents = {test::exportedDocument(fixture, order, kMarch11), stranger};
    const QString path = fixture.store.folder.file(u"statement.txt"_s);
    test::writeBytes(path, file.bytes());

    const test::CommandRun run = importStatement(fixture, {u"import-statement"_s, path});
    EXPECT_EQ(run.exitCode, kExitOk) << run.err.toStdString();
    // Both documents carry a debit date, so both count as debits. Only the copy numbered 99 goes
    // unmatched, and it is printed with its number, date, amount, payee and account.
    EXPECT_EQ(run.out, u"Списаний в выписке: 2, поступлений: 0\n"
                       u"Отмечено прохождение банка: 1\n"
                       u"Уже были отмечены ранее: 0\n"
                       u"Не найдено среди платёжек: 1\n"
                       u"  не найдена: № 99 от 08.03.2024 на 15.00 руб., получатель АО \"Поставщик\", "
                       u"счёт 40702810938000000001\n"_s);
    EXPECT_EQ(test::bankDate(fixture, order), kMarch11);
}

TEST(StatementCommand, RefusesBadUsageAndFilesThatAreNoStatement)
{
    ExchangeFixture fixture;
    const QString notStatement = fixture.store.folder.file(u"note.txt"_s);
    test::writeBytes(notStatement, "just a note\n");
    const struct {
        const char *name;
        QStringList args;
        QString err;
    } cases[] = {
        {"no file", {u"import-statement"_s}, u"Использование:\n  import-statement ФАЙЛ\n"_s},
        {"no statement", {u"import-statement"_s, notStatement},
         u"Файл не является выпиской в формате 1CClientBankExchange, платёжки не изменены !\n"_s},
    };
    // One fixture serves both cases, since neither run changes a stored order.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const test::CommandRun run = importStatement(fixture, c.args);
        EXPECT_EQ(run.exitCode, kExitBadUsage);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, QString());
    }
}

} // namespace
} // namespace kovrida
