// kovrida-cli over a PostgreSQL server: every command of the data takes --server as it takes --data,
// and migrate copies a data folder into an empty server database once.
#include "tests/support/CliProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

namespace kovrida {
namespace {

using CliRun = test::CommandRun;

class ServerCommandsTest : public ::testing::Test {
protected:
    CliRun cli(const QStringList &args) { return test::runCli(QStringLiteral(KOVRIDA_CLI), args, home.path()); }

    CliRun onServer(const QString &server, QStringList args) { return cli(QStringList{QStringLiteral("--server"), server} + args); }
    CliRun inFolder(QStringList args) { return cli(QStringList{QStringLiteral("--data"), data.path()} + args); }

    test::TempFolder data;
    test::TempFolder home;
};

TEST_F(ServerCommandsTest, TheDataCommandsWorkOnTheServer)
{
    const QString server = test::TestServer::instance().newDatabase();
    ASSERT_EQ(onServer(server, {QStringLiteral("init")}).exitCode, 0);
    EXPECT_EQ(onServer(server, {QStringLiteral("count"), QStringLiteral("Clients")}).out, QStringLiteral("3\n"));
    EXPECT_EQ(onServer(server, {QStringLiteral("add"), QStringLiteral("Plat"), QStringLiteral("YEAR=2026"), QStringLiteral("S1=12.50")}).out, QStringLiteral("1\n"));
    EXPECT_EQ(onServer(server, {QStringLiteral("add"), QStringLiteral("Plat"), QStringLiteral("YEAR=2026"), QStringLiteral("S1=3")}).out, QStringLiteral("2\n"));
    const CliRun list = onServer(server, {QStringLiteral("list"), QStringLiteral("CVid"), QStringLiteral("--key"), QStringLiteral("BY_NAME")});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_TRUE(list.out.indexOf(QStringLiteral("Клиенты")) < list.out.indexOf(QStringLiteral("Поставщики"))) << list.out.toStdString();

    const CliRun duplicate = onServer(server, {QStringLiteral("add"), QStringLiteral("CVid"), QStringLiteral("NUMBER=9"), QStringLiteral("NAME=КЛИЕНТЫ")});
    EXPECT_EQ(duplicate.exitCode, 3);
    EXPECT_TRUE(duplicate.err.contains(QStringLiteral("дублирование"))) << duplicate.err.toStdString();

    const CliRun unreachable = onServer(QStringLiteral("postgresql://kovrida@127.0.0.1:1/x"), {QStringLiteral("count"), QStringLiteral("Plat")});
    EXPECT_NE(unreachable.exitCode, 0);
    EXPECT_TRUE(unreachable.err.contains(QStringLiteral("Сервер базы данных недоступен"))) << unreachable.err.toStdString();
}

TEST_F(ServerCommandsTest, MigrateCopiesAFolderOnceAndNeedsBoth)
{
    ASSERT_EQ(inFolder({QStringLiteral("init")}).exitCode, 0);
    ASSERT_EQ(inFolder({QStringLiteral("add"), QStringLiteral("Plat"), QStringLiteral("YEAR=2026"), QStringLiteral("S1=7")}).exitCode, 0);
    const QString server = test::TestServer::instance().newDatabase();
    const QStringList migrate{QStringLiteral("--data"), data.path(), QStringLiteral("--server"), server, QStringLiteral("migrate")};

    const CliRun first = cli(migrate);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QRegularExpression(QStringLiteral("^Plat\\t1\\t[0-9a-f]{64}$"), QRegularExpression::MultilineOption))) << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QRegularExpression(QStringLiteral("^Clients\\t3\\t"), QRegularExpression::MultilineOption)));
    EXPECT_TRUE(first.out.contains(QStringLiteral("совпадают")));
    EXPECT_EQ(onServer(server, {QStringLiteral("count"), QStringLiteral("Plat")}).out, QStringLiteral("1\n"));

    const CliRun second = cli(migrate);
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_TRUE(second.err.contains(QStringLiteral("База данных на сервере не пуста"))) << second.err.toStdString();
    EXPECT_EQ(onServer(server, {QStringLiteral("count"), QStringLiteral("Plat")}).out, QStringLiteral("1\n"));

    EXPECT_EQ(inFolder({QStringLiteral("migrate")}).exitCode, 2); // no server named
    EXPECT_EQ(onServer(server, {QStringLiteral("migrate")}).exitCode, 2); // no folder named
}

} // namespace
} // namespace kovrida
