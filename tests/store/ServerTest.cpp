// The data on a PostgreSQL server: the same Russian order as the data folder, the opening failures a
// server has in clear Russian, and a connection that keeps passwords out of sight and goes over TLS
// to another computer.
#include "store/Fields.h"
#include "store/RussianCollation.h"
#include "store/ServerConnection.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kovrida {
namespace {

using test::openTable;

QStringList namesByName(test::StoreFixture &store, const QStringList &names)
{
    auto clients = openTable(*store.session, "Clients");
    for (const QString &name : names) {
        clients->prime();
        clients->record().setText(CLI::PAY_1, name);
        EXPECT_TRUE(clients->addNumbered()) << name.toStdString();
    }
    QStringList sorted;
    clients->set(clients->key("BY_NAME"));
    while (clients->next())
        sorted << clients->record().text(CLI::PAY_1);
    return sorted;
}

TEST(Server, SortsTheSameNamesAsTheDataFolder)
{
    QStringList names = {QStringLiteral("ООО «Заря»"), QStringLiteral("ооо ромашка"), QStringLiteral("ООО Ромашка"), QStringLiteral("Ёлка"),
                         QStringLiteral("елка"), QStringLiteral("Елка"), QStringLiteral("Ель"), QStringLiteral("Zeta"), QStringLiteral("alpha"),
                         QStringLiteral("Alpha"), QStringLiteral("9 мая"), QStringLiteral("10 лет"), QStringLiteral("№5"), QStringLiteral("-1"),
                         QStringLiteral("Ґанок"), QStringLiteral("Їжак"), QStringLiteral("Семён"), QStringLiteral("семен"), QStringLiteral("Сёмга"),
                         QStringLiteral("Я"), QStringLiteral("я"), QStringLiteral("a b"), QStringLiteral("a-b"), QStringLiteral("ab")};
    std::shuffle(names.begin(), names.end(), std::mt19937(1251));
    test::StoreFixture folder(test::Backend::DataFolder);
    test::StoreFixture server(test::Backend::Server);
    const QStringList inFolder = namesByName(folder, names);
    EXPECT_EQ(namesByName(server, names), inFolder);
    ASSERT_EQ(inFolder.size(), names.size());
    EXPECT_TRUE(std::is_sorted(inFolder.begin(), inFolder.end(), [](const QString &a, const QString &b) {
        return compareRussian(a.toStdString(), b.toStdString(), CaseRule::Insensitive) < 0;
    }));
}

TEST(Server, EachOpeningFailureHasItsOwnMessage)
{
    test::TestServer &server = test::TestServer::instance();
    const QString existing = server.newDatabase();
    struct Case {
        QString url;
        ErrorCode code;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("postgresql://kovrida@127.0.0.1:1/x"), ErrorCode::ServerUnreachable, QStringLiteral("Сервер базы данных недоступен")},
        {server.url(existing.section(u'/', -1), QStringLiteral("stranger"), QStringLiteral("wrong")), ErrorCode::AuthenticationRefused,
         QStringLiteral("Сервер базы данных отклонил имя пользователя или пароль")},
        {server.url(QStringLiteral("no_such_database")), ErrorCode::DatabaseMissing, QStringLiteral("На сервере нет такой базы данных")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        test::StoreFixture store(StorePaths{{}, {}, c.url});
        Table plat(*store.session, tableDef("Plat"));
        EXPECT_FALSE(plat.open());
        EXPECT_EQ(plat.error().code, c.code);
        EXPECT_TRUE(store.wasShown(QStringLiteral("Файл Plat не может быть открыт")));
        EXPECT_TRUE(store.wasShown(c.shown)) << store.shownMessages().join(u'\n').toStdString();
    }
    server.run(QStringLiteral("GRANT CREATE ON DATABASE %1 TO stranger").arg(existing.section(u'/', -1)));
    test::StoreFixture stranger(StorePaths{{}, {}, server.url(existing.section(u'/', -1), QStringLiteral("stranger"), QStringLiteral("secret"))});
    Table plat(*stranger.session, tableDef("Plat"));
    EXPECT_TRUE(plat.open()) << plat.error().driverText.toStdString(); // with the right password it opens
}

TEST(Server, APasswordBesideTheUrlLetsItsUserInUnlessTheUrlNamesItsOwn)
{
    test::TestServer &server = test::TestServer::instance();
    const QString database = server.newDatabase().section(u'/', -1);
    server.run(QStringLiteral("GRANT CREATE ON DATABASE %1 TO stranger").arg(database));
    struct Case {
        QString url;
        bool opens;
    };
    const Case cases[] = {
        {server.url(database, QStringLiteral("stranger")), true},
        {server.url(database, QStringLiteral("stranger"), QStringLiteral("wrong")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        StorePaths paths{{}, {}, c.url};
        paths.serverPassword = QStringLiteral("secret");
        test::StoreFixture store(paths);
        Table plat(*store.session, tableDef("Plat"));
        EXPECT_EQ(plat.open(), c.opens) << plat.error().driverText.toStdString();
        EXPECT_EQ(plat.error().code, c.opens ? ErrorCode::None : ErrorCode::AuthenticationRefused);
        EXPECT_FALSE(store.shownMessages().join(u'\n').contains(QStringLiteral("secret")));
    }
}

TEST(Server, ConnectsOverTlsToAnotherComputerAndKeepsNoPassword)
{
    struct Case {
        const char *url;
        const char *sslmode; // "" for libpq's own choice
    };
    const Case cases[] = {
        {"postgresql://office@db.example.ru/kovrida", "require"},
        {"postgresql://office@db.example.ru/kovrida?sslmode=verify-full", "verify-full"},
        {"postgresql://office@127.0.0.1:5433/kovrida", ""},
        {"postgresql://office@localhost/kovrida", ""},
        {"postgresql:///kovrida", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        const auto options = serverConnectionOptions(QString::fromLatin1(c.url));
        const auto sslmode = options.find("sslmode");
        EXPECT_EQ(sslmode == options.end() ? std::string() : sslmode->second, c.sslmode);
    }
    EXPECT_EQ(serverUrlWithoutPassword(QStringLiteral("postgresql://office:secret@db.example.ru:5432/kovrida?password=x&sslmode=require")),
              QStringLiteral("postgresql://office@db.example.ru:5432/kovrida?sslmode=require"));
    QString problem;
    EXPECT_TRUE(serverConnectionOptions(QStringLiteral("postgresql://[broken"), &problem).empty());
    EXPECT_FALSE(problem.isEmpty());
}

} // namespace
} // namespace kovrida
