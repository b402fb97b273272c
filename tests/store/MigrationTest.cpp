// A data folder copied to a server (a hundred thousand orders among them): every table with the same counts and checksums, the order list's
// first screen the same rows on both; a database that holds records refuses a second copy.
#include "store/Dates.h"
#include "store/Fields.h"
#include "store/Migration.h"
#include "tests/support/ManyOrders.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <QDate>

namespace kovrida {
namespace {

using test::addOrder;
using test::openTable;

// The first screen of the order list: orders by date, newest first, as many as a screen shows.
QStringList firstScreen(Session &session)
{
    // Forty rows make one screen of the order list.
    constexpr int kScreenRows = 40;
    auto plat = openTable(session, "Plat");
    QStringList rows;
    // Starting from the set position and stepping with previous() yields the BY_DATE order
    // backwards, newest first. The loop ends at 40 rows or when previous() finds no more records.
    plat->set(plat->key("BY_DATE"));
    while (rows.size() < kScreenRows && plat->previous())
        rows << QStringLiteral("%1|%2|%3|%4").arg(plat->record().integer(PLA::NOMER)).arg(plat->record().integer(PLA::DATEX))
                    .arg(plat->record().valueText(plat->record().fieldNamed("S1")), plat->record().text(PLA::REMARK_1));
    return rows;
}

// Each table copied holds on the server what the folder holds, read back on its own, and the order
// list's first screen shows the same rows from both.
void expectTheSameOnBoth(const MigrationResult &copied, Session &folder, Session &server)
{
    // Both sides are checked against the count and checksum the migration recorded for each table,
    // so a difference on either side fails.
    for (const CopiedTable &table : copied.tables) {
        SCOPED_TRACE(table.table.toStdString());
        Table there(server, tableDef(table.table.toStdString()));
        ASSERT_TRUE(there.open());
        EXPECT_EQ(there.records(), table.records);
        EXPECT_EQ(tableChecksum(there), table.checksum);
        // The folder table is opened with the same definition the server table used.
        Table here(folder, there.def());
        ASSERT_TRUE(here.open());
        EXPECT_EQ(here.records(), table.records);
        EXPECT_EQ(tableChecksum(here), table.checksum);
    }
    const QStringList screen = firstScreen(folder);
    // A full screen of forty rows shows the comparison is made over real rows, not two empty
    // lists.
    EXPECT_EQ(screen.size(), 40);
    EXPECT_EQ(firstScreen(server), screen);
}

std::int64_t recordsCopied(const MigrationResult &copied, const char *label)
{
    for (const CopiedTable &table : copied.tables)
        if (table.table == QString::fromUtf8(label))
            return table.records;
    // -1 when the label is not among the copied tables, so the count check fails with a visible
    // value.
    return -1;
}

TEST(Migration, CopiesEveryTableAndRefusesASecondRun)
{
    test::StoreFixture folder;
    {
        auto plat = openTable(*folder.session, "Plat");
        const std::int64_t firstDay = dayNumberFromDate(QDate(2025, 12, 1));
        constexpr int kOrders = 600;
        // One transaction adds 600 orders. One in three belongs to year 2025, dates spread over 90
        // days, amounts run from 100 to 699, and remarks alternate between two forms of text.
        ASSERT_TRUE(folder.session->transaction([&] {
            for (int i = 0; i < kOrders; ++i) {
                plat->prime();
                plat->record().setInteger(PLA::YEAR, i % 3 == 0 ? 2025 : 2026);
                plat->record().setInteger(PLA::DATEX, firstDay + i % 90);
                plat->record().setDecimal(PLA::S1, money(100 + i));
                plat->record().setText(PLA::REMARK_1, i % 2 ? QStringLiteral("ООО «Ёлка» %1").arg(i) : QStringLiteral("ип сидоров"));
                EXPECT_TRUE(plat->addNumbered());
            }
            return true;
        }));
        auto clients = openTable(*folder.session, "Clients");
        for (const char *name : {"Банки", "ООО Ромашка"}) {
            clients->prime();
            clients->record().setText(CLI::PAY_1, QString::fromUtf8(name));
            ASSERT_TRUE(clients->addNumbered());
        }
    }
    const QString server = test::TestServer::instance().newDatabase();
    // The folder's message handlers are passed, so any message about the copy is shown through the
    // folder fixture.
    const MigrationResult copied = migrateToServer(folder.paths, server, folder.messages.storeHandlers());
    // On failure, the table the migration stopped at and the driver's text are printed.
    ASSERT_EQ(copied.outcome, MigrationResult::Outcome::Copied) << copied.table.toStdString() << copied.error.driverText.toStdString();

    // Only the server part of the paths is set, so this fixture's session works on the server
    // database.
    test::StoreFixture onServer(StorePaths{{}, {}, server});
    expectTheSameOnBoth(copied, *folder.session, *onServer.session);
    EXPECT_EQ(recordsCopied(copied, "Plat"), 600);

    // A second copy into a database that holds records is refused with ServerNotEmpty and names a
    // table. Plat still holds 600 records.
    const MigrationResult again = migrateToServer(folder.paths, server, folder.messages.storeHandlers());
    EXPECT_EQ(again.outcome, MigrationResult::Outcome::ServerNotEmpty);
    EXPECT_FALSE(again.table.isEmpty());
    Table there(*onServer.session, tableDef("Plat"));
    ASSERT_TRUE(there.open());
    EXPECT_EQ(there.records(), 600); // nothing added twice
}

TEST(Migration, AHundredThousandOrdersArriveWhole)
{
    test::StoreFixture folder;
    ASSERT_TRUE(test::addManyOrders(*folder.session));
    const QString server = test::TestServer::instance().newDatabase();
    const MigrationResult copied = migrateToServer(folder.paths, server, folder.messages.storeHandlers());
    ASSERT_EQ(copied.outcome, MigrationResult::Outcome::Copied) << copied.table.toStdString() << copied.error.driverText.toStdString();

    test::StoreFixture onServer(StorePaths{{}, {}, server});
    expectTheSameOnBoth(copied, *folder.session, *onServer.session);
    EXPECT_EQ(recordsCopied(copied, "Plat"), test::kOrders);
    EXPECT_EQ(recordsCopied(copied, "Clients"), test::kCounterparties);
}

TEST(Migration, AServerThatCannotBeReachedCopiesNothing)
{
    test::StoreFixture folder;
    addOrder(*openTable(*folder.session, "Plat"), 100, 1);
    // Given a server address the test expects no answer from, the migration reports Failed with
    // ServerUnreachable.
    const MigrationResult result = migrateToServer(folder.paths, QStringLiteral("postgresql://kovrida@127.0.0.1:1/x"), folder.messages.storeHandlers());
    EXPECT_EQ(result.outcome, MigrationResult::Outcome::Failed);
    EXPECT_EQ(result.error.code, ErrorCode::ServerUnreachable);
    // The failure is also shown to the user through the folder's message handlers.
    EXPECT_TRUE(folder.wasShown(QStringLiteral("Сервер базы данных недоступен")));
}

} // namespace
} // namespace kovrida
