// kovrida-cli over a data folder, run as the user runs it: exit codes, what it prints, and what is
// in the data afterwards.
#include "tests/support/CliProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kovrida {
namespace {

using CliRun = test::CommandRun;

// The words of a command line, as typed.
QStringList words(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *word : list)
        out << QString::fromUtf8(word);
    return out;
}

class StoreCommandsTest : public ::testing::Test {
protected:
    CliRun cli(QStringList args, const QString &folder = {})
    {
        args.prepend(folder.isEmpty() ? data.path() : folder);
        args.prepend(QStringLiteral("--data"));
        return test::runCli(QStringLiteral(KOVRIDA_CLI), args, home.path());
    }

    QString count(const char *table) { return cli({QStringLiteral("count"), QString::fromLatin1(table)}).out.trimmed(); }

    void SetUp() override { ASSERT_EQ(cli({QStringLiteral("init")}).exitCode, 0); }

    test::TempFolder data;
    test::TempFolder home;
};

TEST_F(StoreCommandsTest, InitCreatesTheDataFilesWithTheStarterRecordsOnce)
{
    for (const char *name : {"plat.dat", "CdKBK.dat", "GrKBK.dat", "RArchive/RArchive.dat"})
        EXPECT_TRUE(QFileInfo::exists(data.file(QString::fromLatin1(name)))) << name;
    EXPECT_EQ(count("Plat"), QStringLiteral("0"));
    EXPECT_EQ(count("Clients"), QStringLiteral("3"));
    ASSERT_EQ(cli(words({"init"})).exitCode, 0);
    EXPECT_EQ(count("Clients"), QStringLiteral("3"));
    const CliRun setup = cli(words({"setup", "list"}));
    EXPECT_EQ(setup.exitCode, 0);
    EXPECT_TRUE(setup.out.contains(QStringLiteral("Текущая настройка"))) << setup.out.toStdString();
}

TEST_F(StoreCommandsTest, AddNumbersOrdersWithinTheirYearAndListsThemAsJson)
{
    EXPECT_EQ(cli(words({"add", "Plat", "YEAR=2026", "DATEX=82000", "S1=1234.56"})).out, QStringLiteral("1\n"));
    EXPECT_EQ(cli(words({"add", "Plat", "YEAR=2026", "DATEX=81990", "S1=0.07", "REMARK_1=Оплата \"по счёту\"   "})).out, QStringLiteral("2\n"));
    EXPECT_EQ(cli(words({"add", "Plat", "YEAR=2025", "DATEX=81700", "S1=5"})).out, QStringLiteral("3\n"));
    const CliRun typed = cli(words({"add", "Plat", "YEAR=2026", "DATEX=81995", "NOMER=17"}));
    ASSERT_EQ(typed.exitCode, 0) << typed.err.toStdString();

    const CliRun run = cli(words({"list", "Plat", "--key", "BY_DATE", "--json"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonArray orders = QJsonDocument::fromJson(run.out.toUtf8(), &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    ASSERT_EQ(orders.size(), 4);
    const auto order = [&](int i) { return orders.at(i).toObject(); };
    EXPECT_EQ(order(0)[QStringLiteral("DATEX")].toInt(), 81700);
    EXPECT_EQ(order(0)[QStringLiteral("NOMER")].toInt(), 1);   // the first order of 2025
    EXPECT_EQ(order(1)[QStringLiteral("NOMER")].toInt(), 2);
    EXPECT_EQ(order(1)[QStringLiteral("REMARK_1")].toString(), QStringLiteral("Оплата \"по счёту\""));
    EXPECT_TRUE(run.out.contains(QStringLiteral("\"S1\":0.07,")));
    EXPECT_EQ(order(2)[QStringLiteral("NOMER")].toInt(), 17);  // typed over the proposed number
    EXPECT_EQ(order(3)[QStringLiteral("S1")].toDouble(), 1234.56);
    EXPECT_FALSE(order(0).contains(QStringLiteral("DOCUMENT"))); // a group holds no value

    EXPECT_EQ(cli(words({"add", "Plat", "YEAR=2026", "DATEX=82001"})).out, QStringLiteral("5\n"));
    const CliRun next = cli(words({"list", "Plat", "--key", "KEY_3"}));
    EXPECT_TRUE(next.out.contains(QStringLiteral("\t2026\t18\t"))) << next.out.toStdString(); // 17 + 1
}

TEST_F(StoreCommandsTest, RefusalsWriteNothing)
{
    ASSERT_EQ(cli(words({"add", "CVid", "NAME=Банки"})).exitCode, 0);
    struct Case { QStringList args; int exitCode; const char *message; };
    const Case cases[] = {
        {words({"add", "CVid", "NAME=БАНКИ"}), 3, "Добавление этой записи создает дублирование для ключа: По наименованию"},
        {words({"add", "CVid", "NAME=Банк 😀"}), 2, "нет в кодировке Windows-1251"},
        {words({"add", "CVid"}) << QStringLiteral("NAME=") + QString(41, u'я'), 2, "длиннее допустимого"},
        {words({"add", "CVid", "COLOUR=1"}), 2, "Нет поля COLOUR"},
        {words({"add", "Plat", "S1=12.345"}), 2, "не число с 2 знаками после точки"},
        {words({"add", "Nothing"}), 2, "Нет таблицы Nothing"},
        {words({"add", "DRequest"}), 2, "не хранится в папке данных"},
        {words({"list", "Plat", "--key", "BY_NOTHING"}), 2, "Нет ключа BY_NOTHING"},
        {words({"frobnicate"}), 2, "использование"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(count("CVid"), QStringLiteral("4")); // the three starter kinds and "Банки"
    EXPECT_EQ(count("Plat"), QStringLiteral("0"));

    const CliRun missing = cli({QStringLiteral("count"), QStringLiteral("Plat")}, data.file(QStringLiteral("nowhere")));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_FALSE(QFileInfo::exists(data.file(QStringLiteral("nowhere"))));
}

TEST_F(StoreCommandsTest, ListLeavesEmptyRecordsOutOfOptKeys)
{
    ASSERT_EQ(cli(words({"add", "BIKTown", "NAME=Москва", "NUMBER=1"})).exitCode, 0);
    ASSERT_EQ(cli(words({"add", "BIKTown"})).exitCode, 0); // blank name and number: in no key of the table
    EXPECT_EQ(count("BIKTown"), QStringLiteral("2"));
    const CliRun run = cli(words({"list", "BIKTown", "--key", "BY_NAME"}));
    EXPECT_EQ(run.out, QStringLiteral("NUMBER\tNAME\n1\tМосква\n"));
}

} // namespace
} // namespace kovrida
