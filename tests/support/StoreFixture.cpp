/*
 * Builds the store fixture and the helpers its tests share. The Backend and folder constructors
 * both delegate to the StorePaths one, which fills the paths, hooks the halt counter and opens the
 * first session. openTable and addOrder report their failures as non-fatal test failures and still
 * return, so the test goes on.
 */
#include "tests/support/StoreFixture.h"

#include "store/Fields.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

namespace kovrida::test {

std::string backendName(const ::testing::TestParamInfo<Backend> &info)
{
    // GoogleTest puts this name into the test's name, so it is a plain identifier.
    return info.param == Backend::Server ? "Server" : "DataFolder";
}

// A Server fixture asks the shared server for a fresh database, so each fixture starts empty. A
// DataFolder fixture leaves the server URL empty.
StoreFixture::StoreFixture(Backend backend)
    : StoreFixture(StorePaths{{}, {}, backend == Backend::Server ? TestServer::instance().newDatabase() : QString()})
{
}

StoreFixture::StoreFixture(const QString &dataFolder)
    : StoreFixture(StorePaths{dataFolder, {}, {}})
{
}

StoreFixture::StoreFixture(const StorePaths &other)
{
    // An empty dataFolder falls back to the fixture's own temporary folder.
    paths.dataFolder = other.dataFolder.isEmpty() ? folder.path() : other.dataFolder;
    // The list format file always lives in this fixture's folder, even when it shares another
    // fixture's data.
    paths.listFormatFile = folder.file(QStringLiteral("ListFormat.kvb"));
    paths.server = other.server;
    paths.serverPassword = other.serverPassword;
    // The handler is set before the session is made from messages.storeHandlers(), so halts raised
    // while the session opens are counted too.
    messages.setHaltHandler([this] { ++halts; });
    session = newSession();
}

std::unique_ptr<Session> StoreFixture::newSession()
{
    // Every call makes a separate Session over the same paths and handlers.
    return std::make_unique<Session>(paths, messages.storeHandlers());
}

QStringList StoreFixture::shownMessages() const
{
    QStringList lines;
    for (const auto &request : box.shown())
        lines << request.title + QStringLiteral(": ") + request.text;
    return lines;
}

bool StoreFixture::wasShown(const QString &fragment) const
{
    // Lines are joined with '\n', so a fragment is looked for in all messages at once.
    return shownMessages().join(u'\n').contains(fragment);
}

std::unique_ptr<Table> openTable(Session &session, const char *label)
{
    auto table = std::make_unique<Table>(session, tableDef(label));
    // EXPECT rather than ASSERT: the table is returned even when it could not be opened.
    EXPECT_TRUE(table->open()) << label << ": " << table->error().driverText.toStdString();
    return table;
}

std::int64_t addOrder(Table &plat, std::int64_t day, std::int64_t kopecks, std::int64_t year)
{
    // prime() comes before the fields are set. The number returned is the NOMER that addNumbered
    // left in the record.
    plat.prime();
    plat.record().setInteger(PLA::YEAR, year);
    plat.record().setInteger(PLA::DATEX, day);
    plat.record().setDecimal(PLA::S1, money(kopecks));
    EXPECT_TRUE(plat.addNumbered()) << plat.error().driverText.toStdString();
    return plat.record().integer(PLA::NOMER);
}

} // namespace kovrida::test
