/*
 * Tests the export-cb command end to end. Each test adds orders through the fixture, calls run()
 * with its own options and checks the exit code, the text sent to out and err, the output file and
 * the markers. run() puts the command name and a fixed 07.03.2024 to 11.03.2024 period before
 * those options. It also passes a clock that always returns the fixture's working day and time, so
 * the output does not depend on when the test runs.
 */
#include "cli/ClientBankCommands.h"

#include "cli/ExitCode.h"
#include "payments/exchange/ClientBankSettings.h"
#include "tests/payments/ExchangeFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/CommandRun.h"

#include <gtest/gtest.h>

#include <QFile>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::ExchangeFixture;
using test::readBytes;

// Two days before the working day, so every order added here falls inside the period that run()
// passes.
constexpr DayNumber kMarch8 = ExchangeFixture::kWorkingDay - 2; // 08.03.2024

class ClientBankCommandsTest : public ::testing::Test {
protected:
    // A party of 0 leaves that side of the order empty, which the check reports. The returned key
    // is what exportOrders and marker() take.
    std::int64_t add(std::int64_t number, std::int64_t payer, std::int64_t payee)
    {
        return fixture.addOrder(test::simpleOrder(kMarch8, number, payer, payee));
    }

    // The test's options come after the default period, so a --from or --to of its own follows the
    // default one.
    test::CommandRun run(QStringList options)
    {
        const QStringList args = QStringList {u"export-cb"_s, u"--from"_s, u"07.03.2024"_s, u"--to"_s, u"11.03.2024"_s}
                                 + options;
        return test::runCommand([&](QTextStream &out, QTextStream &err) {
            // The clock is captured as a lambda, so the command reads "now" only through it.
            return runClientBankCommand(args, *fixture.store.session, out, err, [] {
                return QDateTime(dateFromDayNumber(ExchangeFixture::kWorkingDay), ExchangeFixture::kTime);
            });
        });
    }

    QString path(const QString &name = u"out.txt"_s) const { return fixture.store.folder.file(name); }

    ExchangeFixture fixture;
};

// The command writes what the export window would for the orders that pass the check, and tells every
// problem of the others with the order's number.
TEST_F(ClientBankCommandsTest, WritesTheOrdersThatPassAndTellsTheProblems)
{
    const std::int64_t good = add(1, fixture.enterprise, fixture.supplier);
    // Order 2 has no payee and order 3 has no payer and a payee with an unknown bank, so only
    // orders 1 and 4 pass.
    add(2, fixture.enterprise, 0);
    add(3, 0, fixture.unknownBank);
    const std::int64_t treasury = add(4, fixture.enterprise, fixture.treasury);
    const test::CommandRun result = run({u"--out"_s, path()});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err.toStdString();
    EXPECT_EQ(result.out, u"Записано документов для загрузки в клиент-банк: 2\n"_s);
    // Order 3 has two problems, and each gets its own line that starts with the order's number and
    // date.
    EXPECT_EQ(result.err, u"Платёжка № 2 от 08.03.2024: В документе не указан контрагент-получатель или его карточка удалена !\n"
                          u"Платёжка № 3 от 08.03.2024: В документе не указано предприятие-плательщик или его карточка удалена !\n"
                          u"Платёжка № 3 от 08.03.2024: В банковских реквизитах контрагента: ООО \"Дальний банк\" "
                          u"Обнаружена ошибка: Неизвестный банк (см. справочник БИК)\n"_s);
    // Without settings in the data folder the file is of version 1.03, as new settings write it.
    ASSERT_EQ(fixture.exportOrders(path(u"window.txt"_s), {good, treasury}, std::nullopt, ExchangeFormat::V103).written, 2);
    // The window path is given exactly the orders that passed, so equal bytes show the command
    // left out orders 2 and 3 and wrote nothing else.
    EXPECT_EQ(readBytes(path()), readBytes(path(u"window.txt"_s)));
}

TEST_F(ClientBankCommandsTest, FormatVersionOptionWinsOverTheSettings)
{
    add(1, fixture.enterprise, fixture.supplier);
    for (const QString &version : {u"1.02"_s, u"1.03"_s}) {
        SCOPED_TRACE(version.toStdString());
        const test::CommandRun result = run({u"--out"_s, path(), u"--format-version"_s, version});
        ASSERT_EQ(result.exitCode, kExitOk) << result.err.toStdString();
        const QStringList lines = test::exchangeLines(readBytes(path()));
        EXPECT_TRUE(lines.contains(u"ВерсияФормата="_s + version));
        // The КодНазПлатежа line is expected once in version 1.03 and never in 1.02.
        EXPECT_EQ(lines.filter(u"КодНазПлатежа="_s).size(), version == u"1.03"_s ? 1 : 0);
    }
    const test::CommandRun refused = run({u"--out"_s, path(), u"--format-version"_s, u"1.04"_s});
    EXPECT_EQ(refused.exitCode, kExitBadUsage);
    EXPECT_TRUE(refused.err.contains(u"Неверная версия формата"_s)) << refused.err.toStdString();
}

TEST_F(ClientBankCommandsTest, StrictRefusesOnAnyProblemAndWritesNothing)
{
    add(1, fixture.enterprise, fixture.supplier);
    add(2, fixture.enterprise, 0);
    // The old content shows that a refused strict run leaves the file as it was.
    test::writeBytes(path(), "older");
    const test::CommandRun result = run({u"--out"_s, path(), u"--strict"_s});
    EXPECT_EQ(result.exitCode, kExitCheckFailed);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.err.startsWith(u"Платёжка № 2 от 08.03.2024: "_s)) << result.err.toStdString();
    EXPECT_EQ(readBytes(path()), QByteArray("older"));
}

TEST_F(ClientBankCommandsTest, StrictWithoutProblemsWrites)
{
    add(1, fixture.enterprise, fixture.supplier);
    const test::CommandRun result = run({u"--strict"_s, u"--out"_s, path()});
    EXPECT_EQ(result.exitCode, kExitOk) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    EXPECT_FALSE(readBytes(path()).isEmpty());
}

TEST_F(ClientBankCommandsTest, SettingsOfTheDataFolderDecideTheCheckAndTheMarker)
{
    const std::int64_t missingPayee = add(1, fixture.enterprise, 0);
    ClientBankSettings settings;
    // With the check off, the order without a payee raises no error and is still written and
    // marked.
    settings.checkRequisites = false;
    settings.markExported = true;
    settings.marker = 4;
    ASSERT_TRUE(writeClientBankSettings(fixture.store.paths.dataFolder, settings));

    test::CommandRun result = run({u"--out"_s, path()});
    EXPECT_EQ(result.exitCode, kExitOk);
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    EXPECT_EQ(fixture.marker(missingPayee), 4);

    // The --marker option replaces the marker that the settings gave, so the marker goes from 4 to
    // 9.
    result = run({u"--out"_s, path(), u"--marker"_s, u"9"_s});
    EXPECT_EQ(result.exitCode, kExitOk);
    EXPECT_EQ(fixture.marker(missingPayee), 9);
}

TEST_F(ClientBankCommandsTest, FileThatCannotBeWrittenEndsWithExitFour)
{
    add(1, fixture.enterprise, fixture.supplier);
    // The folder "нет" does not exist, so the file cannot be created.
    const test::CommandRun result = run({u"--out"_s, path(u"нет/out.txt"_s)});
    EXPECT_EQ(result.exitCode, kExitWriteFailed);
    EXPECT_EQ(result.err, u"Не удалось создать TXT файл для экспорта !\n"_s);
}

TEST_F(ClientBankCommandsTest, BadUsageIsRefused)
{
    // The cases are: no options, --out without a value, a marker of 18, an impossible date, --to
    // before --from, and an unknown option.
    const QStringList cases[] = {
        {},
        {u"--out"_s},
        {u"--out"_s, path(), u"--marker"_s, u"18"_s},
        {u"--out"_s, path(), u"--from"_s, u"31.02.2024"_s},
        {u"--out"_s, path(), u"--to"_s, u"01.03.2024"_s},
        {u"--out"_s, path(), u"--quiet"_s},
    };
    for (const QStringList &options : cases) {
        const test::CommandRun result = run(options);
        EXPECT_EQ(result.exitCode, kExitBadUsage) << options.join(u' ').toStdString();
        // A refused run creates no output file.
        EXPECT_FALSE(QFile::exists(path()));
    }
}

} // namespace
} // namespace kovrida
