#include "tests/support/StoreFixture.h"

#include "store/Fields.h"

#include <gtest/gtest.h>

namespace kovrida::test {

StoreFixture::StoreFixture()
    : StoreFixture(QString())
{
}

StoreFixture::StoreFixture(const QString &dataFolder)
{
    paths.dataFolder = dataFolder.isEmpty() ? folder.path() : dataFolder;
    paths.listFormatFile = folder.file(QStringLiteral("ListFormat.kvb"));
    messages.setHaltHandler([this] { ++halts; });
    session = newSession();
}

std::unique_ptr<Session> StoreFixture::newSession()
{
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
    return shownMessages().join(u'\n').contains(fragment);
}

std::unique_ptr<Table> openTable(Session &session, const char *label)
{
    auto table = std::make_unique<Table>(session, tableDef(label));
    EXPECT_TRUE(table->open()) << label << ": " << table->error().driverText.toStdString();
    return table;
}

std::int64_t addOrder(Table &plat, std::int64_t day, std::int64_t kopecks, std::int64_t year)
{
    plat.prime();
    plat.record().setInteger(PLA::YEAR, year);
    plat.record().setInteger(PLA::DATEX, day);
    plat.record().setDecimal(PLA::S1, money(kopecks));
    EXPECT_TRUE(plat.addNumbered()) << plat.error().driverText.toStdString();
    return plat.record().integer(PLA::NOMER);
}

} // namespace kovrida::test
