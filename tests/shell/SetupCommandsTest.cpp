// The command line's "setup" commands: the list of variants, switching the current one, exit codes.
#include "cli/SetupCommands.h"

#include "maintenance/NewDatabase.h"
#include "shell/SettingsVariants.h"
#include "store/Fields.h"
#include "tests/support/CommandRun.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

using test::CommandRun;

class SetupCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh base holds one current variant, "Текущая настройка", as number 1. The loop then
        // adds variant 2, with REGISTER 1, and variant 3, with REGISTER 3 because its name starts
        // with 'С'.
        ASSERT_EQ(CreateNewBase(*store.session, dayNumberFromDate(QDate(2026, 3, 1))).outcome, NewBaseOutcome::Created);
        auto setup = test::openTable(*store.session, "SetUp");
        for (const QString &name : {u"Второе предприятие"_s, u"С регистрацией"_s}) {
            ASSERT_TRUE(primeNewVariant(*setup));
            setup->record().setText(SET::NAME, name);
            setup->record().setInteger(SET::REGISTER, name.startsWith(u'С') ? 3 : 1);
            ASSERT_TRUE(setup->put());
        }
    }

    CommandRun run(const QString &line)
    {
        // Splits the line on single spaces, so "setup current 2" arrives as three arguments.
        // runCommand collects what the command writes to out and err, together with its exit code.
        return test::runCommand([&](QTextStream &out, QTextStream &err) { return runSetupCommand(line.split(u' '), *store.session, out, err); });
    }

    test::StoreFixture store;
};

TEST_F(SetupCommandsTest, ListsVariantsAndSwitchesTheCurrentOne)
{
    const CommandRun list = run(u"setup list"_s);
    EXPECT_EQ(list.exitCode, 0);
    // The current variant is marked with '*' in the second column, and the others have a blank
    // there.
    EXPECT_EQ(list.out, u"1 * Текущая настройка\n2   Второе предприятие\n3   С регистрацией\n"_s);

    EXPECT_EQ(run(u"setup current 2"_s).exitCode, 0);
    EXPECT_EQ(run(u"setup current 2"_s).exitCode, 0); // already current
    EXPECT_EQ(run(u"setup list"_s).out, u"1   Текущая настройка\n2 * Второе предприятие\n3   С регистрацией\n"_s);
}

TEST_F(SetupCommandsTest, RefusesBadUsageAndWhatTheDataDoesNotAllow)
{
    struct Case {
        QString line;
        int exitCode;
        QString errStart;
    };
    // Exit code 2 marks usage errors: missing or extra words, an unknown subcommand, or a number
    // that is not positive. Exit code 3 marks what the data refuses: a number with no variant, and
    // variant 3, whose REGISTER of 3 keeps it from becoming current.
    const Case cases[] = {
        {u"setup"_s, 2, u"Использование:"_s},
        {u"setup list extra"_s, 2, u"Использование:"_s},
        {u"setup current"_s, 2, u"Использование:"_s},
        {u"setup current two"_s, 2, u"Неверный номер настройки: two"_s},
        {u"setup current 0"_s, 2, u"Неверный номер настройки: 0"_s},
        {u"setup remove 1"_s, 2, u"Использование:"_s},
        {u"setup current 9"_s, 3, u"Настройка программы не найдена"_s},
        {u"setup current 3"_s, 3, u"Использование настройки которую Вы хотите\nсделать текущей"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const CommandRun result = run(c.line);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.startsWith(c.errStart)) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
    // After all the refusals, variant 1 is still the current one.
    EXPECT_TRUE(run(u"setup list"_s).out.startsWith(u"1 * "_s));
}

} // namespace
} // namespace kovrida
