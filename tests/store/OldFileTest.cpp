// A data file made by an earlier version of the program opens with the fields added since, and keeps
// every value it held.
#include "store/Dates.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/RussianCollation.h"
#include "store/TableSql.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::openTable;

// The orders of a file of the version whose code (field 22) held 10 characters and which had no
// income-type code (field 20).
constexpr const char *kOldPlatTable = R"(CREATE TABLE "Plat1" (
    "NUMBER" INTEGER NOT NULL DEFAULT 0, "DATEX" INTEGER NOT NULL DEFAULT 0, "YEAR" INTEGER NOT NULL DEFAULT 0,
    "NOMER" INTEGER NOT NULL DEFAULT 0, "PAY" INTEGER NOT NULL DEFAULT 0, "POTREB" INTEGER NOT NULL DEFAULT 0,
    "S1" INTEGER NOT NULL DEFAULT 0, "USL_1" INTEGER NOT NULL DEFAULT 0, "D_BANK" INTEGER NOT NULL DEFAULT 0,
    "VID" INTEGER NOT NULL DEFAULT 0, "CHEM_VID" INTEGER NOT NULL DEFAULT 0, "PRINTKPP" INTEGER NOT NULL DEFAULT 0,
    "QU1" INTEGER NOT NULL DEFAULT 0, "SR1" INTEGER NOT NULL DEFAULT 0, "ERASE_2" TEXT NOT NULL DEFAULT '' COLLATE RU,
    "ERASE_3" INTEGER NOT NULL DEFAULT 0, "KE" INTEGER NOT NULL DEFAULT 0, "COLOR" INTEGER NOT NULL DEFAULT 0,
    "STATUS" INTEGER NOT NULL DEFAULT 0, "REMARK_1" TEXT NOT NULL DEFAULT '' COLLATE RU, "B1" INTEGER NOT NULL DEFAULT 0,
    "B2" INTEGER NOT NULL DEFAULT 0, "SAKZEPT" INTEGER NOT NULL DEFAULT 0, "ACTION" INTEGER NOT NULL DEFAULT 0,
    "MARK" INTEGER NOT NULL DEFAULT 0, "DOC_REM" TEXT NOT NULL DEFAULT ''))";

// The same dayNumberFromDate call is used when writing the raw row and when checking it, so the
// test never depends on how that day number is computed.
const QDate kOrderDate(2025, 11, 20);

// plat.dat as the earlier version left it: the table with its keys and one order.
void writeOldFile(const QString &path)
{
    // Uses bare sqlite3 calls rather than Table, so the file holds only the columns in
    // kOldPlatTable and the store itself must add any it expects beyond them.
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // The table definition names the RU collation, so it has to be registered on this connection
    // before CREATE TABLE runs.
    registerRussianCollations(db);
    ASSERT_EQ(sqlite3_exec(db, kOldPlatTable, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // The indexes come from the store's own definition of Plat through TableSql, so they are the
    // keys the store looks for, laid over the narrower set of columns.
    const TableSql keys(tableDef("Plat"), "main");
    for (std::size_t k = 0; k < tableDef("Plat").keys.size(); ++k)
        ASSERT_EQ(sqlite3_exec(db, keys.key(static_cast<int>(k)).createIndex().c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Only eight columns get values and the rest take their NOT NULL defaults of 0 or ''. S1 is
    // stored as the bare integer 123456, which the store later reads back as money(123456).
    const std::string order = "INSERT INTO Plat1 (NUMBER, DATEX, YEAR, NOMER, S1, STATUS, ERASE_2, REMARK_1) VALUES (1, "
        + std::to_string(dayNumberFromDate(kOrderDate)) + ", 2025, 17, 123456, 1, '0123456789', 'Оплата по счету 5')";
    ASSERT_EQ(sqlite3_exec(db, order.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closing here leaves the store's session as the only connection to the file.
    sqlite3_close(db);
}

TEST(OldFile, OrdersKeepTheirValuesAndTakeTheWholeUinAndTheIncomeCode)
{
    test::TempFolder folder;
    writeOldFile(folder.file(u"plat.dat"_s));
    {
        // The inner block destroys this fixture and its table before the second opening, so the
        // later reads come from the file and not from state held by this session.
        test::StoreFixture store(folder.path());
        auto plat = openTable(*store.session, "Plat");
        ASSERT_TRUE(plat->isOpen());
        // An empty box means adding the missing columns produced no message. On failure the
        // streamed text lists every title and text that was shown.
        EXPECT_TRUE(store.box.shown().empty()) << store.shownMessages().join(u'\n').toStdString();
        // set() positions before the first record in KEY_3 order, and next() then loads the only
        // order in the file.
        plat->set(plat->key("KEY_3"));
        ASSERT_TRUE(plat->next());
        Record &order = plat->record();
        EXPECT_EQ(order.integer(PLA::NOMER), 17);
        EXPECT_EQ(order.integer(PLA::DATEX), dayNumberFromDate(kOrderDate));
        EXPECT_EQ(order.decimal(PLA::S1), money(123456));
        EXPECT_EQ(order.text(PLA::ERASE_2), u"0123456789"_s);
        EXPECT_EQ(order.text(PLA::REMARK_1), u"Оплата по счету 5"_s);
        // NAZ_PL is not among the old columns, so an empty text shows the added column arrived
        // with its empty default.
        EXPECT_EQ(order.text(PLA::NAZ_PL), QString());
        // A 25-character value, longer than the ten characters written above, checks that the
        // field is stored without being cut.
        order.setText(PLA::ERASE_2, u"0865690702931375858471951"_s);
        order.setText(PLA::NAZ_PL, u"1"_s);
        ASSERT_TRUE(plat->put()) << plat->error().driverText.toStdString();
    }
    // A second opening finds the columns in place and reads what was written.
    test::StoreFixture again(folder.path());
    auto plat = openTable(*again.session, "Plat");
    plat->set(plat->key("KEY_3"));
    ASSERT_TRUE(plat->next());
    // These reads are after reopening, so they prove the put reached the file. REMARK_1, which the
    // put did not change, must also survive it.
    EXPECT_EQ(plat->record().text(PLA::ERASE_2), u"0865690702931375858471951"_s);
    EXPECT_EQ(plat->record().text(PLA::NAZ_PL), u"1"_s);
    EXPECT_EQ(plat->record().text(PLA::REMARK_1), u"Оплата по счету 5"_s);
}

} // namespace
} // namespace kovrida
