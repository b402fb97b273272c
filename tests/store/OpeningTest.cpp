// What opening a table does with a missing folder, a file it may only read, damaged keys, and a
// workstation that stopped in the middle of a write.
#include "store/Dates.h"
#include "store/Fields.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>

namespace kovrida {
namespace {

using test::addOrder;
using test::openTable;

// Used both as the number of orders written by fillOrders and as the record count each opening
// must find.
constexpr int kOrders = 300;

// Another program fills the folder with orders (the keys of a file are checked once per process, so
// the test process itself must not have opened it).
void fillOrders(const QString &folder, int count)
{
    // The child leaves through _exit, so atexit handlers and static destructors copied from the
    // test process do not run a second time in it.
    const pid_t child = fork();
    if (child == 0) {
        test::StoreFixture writer(folder);
        auto plat = openTable(*writer.session, "Plat");
        const bool written = writer.session->transaction([&] {
            for (int i = 0; i < count; ++i)
                addOrder(*plat, 1000 + (i * 7919) % count, i);
            return true;
        });
        _exit(written ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // The test stops if the child crashed or its transaction returned false.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Runs raw SQL on a data file, as a foreign program would.
int rawSql(const QString &path, const std::string &sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // Any result rows are discarded, so the caller learns only whether the statement ran. The
    // results of open and close are not checked.
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

// Overwrites the first page of a tree (a key or a table) of the file with rubbish.
void damageTree(const QString &path, const char *treeName)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, treeName, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW) << treeName;
    const qint64 page = sqlite3_column_int64(statement, 0);
    const qint64 pageSize = sqlite3_column_int64(statement, 1);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Pages are numbered from 1, so page p starts at (p - 1) * pageSize. With 4096-byte pages,
    // page 3 starts at 8192. The write then skips 8 bytes and overwrites the next 200 with 0xFF.
    file.seek((page - 1) * pageSize + 8);
    file.write(QByteArray(200, '\xff'));
}

std::vector<std::int64_t> datesByDate(Table &plat)
{
    std::vector<std::int64_t> dates;
    // next() returns false after the last record, so the vector holds every record reachable
    // through BY_DATE, in that key's order.
    plat.set(plat.key("BY_DATE"));
    while (plat.next())
        dates.push_back(plat.record().integer(PLA::DATEX));
    return dates;
}

TEST(Opening, AFileThatCannotBeCreatedIsFatal)
{
    test::TempFolder parent;
    // The path sits below folders that do not exist, so creating plat.dat fails.
    test::StoreFixture store(parent.file(QStringLiteral("no/such/folder")));
    // The Table is built and opened directly here so that the false result of open() and its error
    // code can be checked.
    Table plat(*store.session, tableDef("Plat"));
    EXPECT_FALSE(plat.open());
    EXPECT_EQ(plat.error().code, ErrorCode::PathNotFound);
    ASSERT_EQ(store.box.shown().size(), 1u);
    EXPECT_EQ(store.box.shown()[0].title, QStringLiteral("Ошибка создания файла"));
    EXPECT_TRUE(store.box.shown()[0].text.startsWith(QStringLiteral("Ошибка: (Путь не найден (3)) создания Plat.")));
    // One halt shows the failure went down the fatal path and was not only reported.
    EXPECT_EQ(store.halts, 1);
}

TEST(Opening, DamagedKeysAreRebuiltFromTheRecords)
{
    test::TempFolder folder;
    fillOrders(folder.path(), kOrders);
    const QString file = folder.file(QStringLiteral("plat.dat"));
    // Only the BY_DATE index tree is damaged. The table's records stay readable, so the key can be
    // rebuilt from them.
    damageTree(file, "Plat1_BY_DATE");

    test::StoreFixture store(folder.path());
    auto plat = openTable(*store.session, "Plat");
    ASSERT_TRUE(plat->isOpen());
    ASSERT_EQ(store.box.shown().size(), 1u) << store.shownMessages().join(u'\n').toStdString();
    EXPECT_EQ(store.box.shown()[0].title, QStringLiteral("Неверный ключ"));
    EXPECT_EQ(store.box.shown()[0].text, QStringLiteral("Файл Plat - ключ испорчен. Ключ необходимо перестроить."));
    // Reading through the rebuilt key must return all kOrders records in date order, and the file
    // must then pass integrity_check.
    const auto dates = datesByDate(*plat);
    ASSERT_EQ(dates.size(), std::size_t(kOrders));
    EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
    EXPECT_EQ(rawSql(file, "PRAGMA integrity_check"), SQLITE_OK);
    EXPECT_EQ(store.halts, 0);
}

TEST(Opening, DamagedRecordsThatCannotBeRebuiltAreFatal)
{
    test::TempFolder folder;
    fillOrders(folder.path(), kOrders);
    // Here the table tree itself is damaged, which leaves no intact records to rebuild the keys
    // from.
    damageTree(folder.file(QStringLiteral("plat.dat")), "Plat1");

    test::StoreFixture store(folder.path());
    Table plat(*store.session, tableDef("Plat"));
    EXPECT_FALSE(plat.open());
    const QStringList shown = store.shownMessages();
    // Two messages are expected, in order: the damaged key first, then the failed rebuild.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Неверный ключ:")));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Ключ не построен: Ошибка: (Необходимо перестроить ключ (")));
    EXPECT_EQ(store.halts, 1);
}

// In a child process: opens the folder as a user who may only read it and checks what the user sees.
int readOnlyVisit(const QString &folder)
{
    // Root ignores file permissions, so the process switches to another group and user. setgid has
    // to come first, because once setuid gives up root the group can no longer be changed.
    if (geteuid() == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            return 10;
    } else {
        // When not running as root, the owner's own write permission is removed from both the file
        // and the folder.
        QFile::setPermissions(folder + QStringLiteral("/plat.dat"), QFileDevice::ReadOwner);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    test::StoreFixture store(folder);
    Table plat(*store.session, tableDef("Plat"));
    // Each failed check returns its own code, so a non-zero exit status identifies the step that
    // failed.
    if (!plat.open() || !plat.isReadOnly())
        return 11;
    if (store.shownMessages() != QStringList{QStringLiteral("Доступ запрещен: Невозможно производить запись в файл Plat поэтому осуществляется только чтение.")})
        return 12;
    if (plat.records() != kOrders || datesByDate(plat).size() != std::size_t(kOrders))
        return 13;
    plat.clear();
    // add() must fail with AccessDenied instead of writing, and reporting that error must then
    // show the read-only text.
    if (plat.add() || plat.error().code != ErrorCode::AccessDenied)
        return 14;
    store.messages.report(plat.error());
    if (store.shownMessages().last() != QStringLiteral("Достигнуто разрешенное количество записей: Невозможна запись в файл Plat. Файл был открыт только для чтения."))
        return 15;
    return 0;
}

TEST(Opening, AFileThatCannotBeWrittenOpensForReading)
{
    test::TempFolder folder;
    fillOrders(folder.path(), kOrders);
    // Others may read and traverse but not write, so a user switched to in the child can read the
    // file but not change it.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(folder.file(QStringLiteral("plat.dat")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    // EXPECT_EXIT runs the statement in a child process, so the permission and user changes made
    // by readOnlyVisit never reach the test process.
    EXPECT_EXIT(std::exit(readOnlyVisit(folder.path())), ::testing::ExitedWithCode(0), "");
}

TEST(Opening, AWriteInterruptedByAStoppedWorkstationIsUndone)
{
    test::TempFolder folder;
    fillOrders(folder.path(), kOrders);
    const QString file = folder.file(QStringLiteral("plat.dat"));
    const pid_t child = fork();
    if (child == 0) {
        // Writes far more than the cache holds, so the file itself is changed, then dies.
        sqlite3 *db = nullptr;
        sqlite3_open(file.toUtf8().constData(), &db);
        // A one-page cache forces the deleted pages out into the file itself. The child then exits
        // without COMMIT or ROLLBACK, which leaves the rollback journal next to the file.
        sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN; DELETE FROM Plat1;", nullptr, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The journal confirms the file was left in the middle of a write that the store must undo
    // when it opens the file.
    ASSERT_TRUE(QFile::exists(file + QStringLiteral("-journal")));

    test::StoreFixture store(folder.path());
    auto plat = openTable(*store.session, "Plat");
    // All kOrders records are back, and numbering goes on from them: with 300 orders the new one
    // gets 301.
    EXPECT_EQ(plat->records(), kOrders);
    EXPECT_EQ(addOrder(*plat, 5000, 1), kOrders + 1);
    EXPECT_TRUE(store.box.shown().empty()) << store.shownMessages().join(u'\n').toStdString();
}

TEST(Opening, WaitsForAWorkstationThatHoldsTheFile)
{
    test::TempFolder folder;
    fillOrders(folder.path(), 1);
    const QString file = folder.file(QStringLiteral("plat.dat"));
    // The pipe lets the parent start timing only after the child holds the exclusive lock.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        sqlite3 *db = nullptr;
        sqlite3_open(file.toUtf8().constData(), &db);
        // An exclusive transaction with a pending delete keeps every other connection out until
        // the ROLLBACK.
        sqlite3_exec(db, "BEGIN EXCLUSIVE; DELETE FROM Plat1;", nullptr, nullptr, nullptr);
        [[maybe_unused]] auto written = write(ready[1], "x", 1);
        sleep(2); // longer than the first attempt waits, shorter than the second
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        _exit(0);
    }
    char signal;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    const auto start = std::chrono::steady_clock::now();
    test::StoreFixture store(folder.path());
    auto plat = openTable(*store.session, "Plat");
    // At least 1.5 s shows the opening waited for the lock instead of failing. One record shows
    // the child's delete was rolled back, not read.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_EQ(plat->records(), 1);
    EXPECT_TRUE(store.box.shown().empty()) << store.shownMessages().join(u'\n').toStdString();
    // Reaps the child so that it does not outlive the test.
    waitpid(child, nullptr, 0);
}

} // namespace
} // namespace kovrida
