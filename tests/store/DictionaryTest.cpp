// The table descriptions: every fixed record adds up to the size the file format gives it, every key
// names fields of its table, and every table can be created in a data folder.
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kovrida {
namespace {

// Bytes a field takes in the fixed record. A Decimal of size 15 takes 15 / 2 + 1 = 8. Memo, blob
// and group fields take none. -1, for a type the switch does not cover, makes the sum miss
// recordSize.
int fieldWidth(const FieldDef &field)
{
    switch (field.type) {
    case FieldType::Byte: return 1;
    case FieldType::Short:
    case FieldType::UShort: return 2;
    case FieldType::Long:
    case FieldType::ULong:
    case FieldType::Date: return 4;
    case FieldType::Real: return 8;
    case FieldType::Decimal: return field.size / 2 + 1;
    case FieldType::String:
    case FieldType::PString:
    case FieldType::CString: return field.size;
    case FieldType::Memo:
    case FieldType::Blob:
    case FieldType::Group: return 0;
    }
    return -1;
}

TEST(Dictionary, RecordSizesAndKeysMatchTheFields)
{
    for (const TableDef *def : allTables()) {
        SCOPED_TRACE(std::string(def->label));
        int width = 0;
        for (const FieldDef &field : def->fields)
            width += fieldWidth(field);
        EXPECT_EQ(width, def->recordSize);
        int primaries = 0;
        for (const KeyDef &key : def->keys) {
            SCOPED_TRACE(std::string(key.name));
            EXPECT_FALSE(key.description.empty());
            for (const KeyComponent &component : key.components)
                EXPECT_GE(def->fieldIndex(component.field), 0) << component.field;
            // -1 means the key has no auto-numbered component; any other value must index one of
            // its components.
            if (key.autoNumber >= 0) {
                EXPECT_LT(key.autoNumber, static_cast<int>(key.components.size()));
            }
            // has(Primary) counts as 0 or 1, so at most one key per table may be primary.
            primaries += key.has(Primary);
        }
        EXPECT_LE(primaries, 1);
    }
}

TEST(Dictionary, NamesResolveWithOrWithoutPrefix)
{
    const TableDef &plat = tableDef("Plat");
    // Field and key names resolve with or without their own prefix. A prefix of another table
    // finds nothing.
    EXPECT_EQ(plat.fieldIndex("PLA:DATEX"), plat.fieldIndex("DATEX"));
    EXPECT_EQ(plat.keyIndex("PLA:BY_DATE"), 2);
    EXPECT_EQ(plat.fieldIndex("CLI:DATEX"), -1);
    const TableDef &clients2 = tableDef("clients2");
    EXPECT_EQ(clients2.prefix, "CL2");
    // Clients2 has its own prefix but the same inner name as Clients.
    EXPECT_EQ(clients2.innerName, tableDef("Clients").innerName);
    EXPECT_EQ(clients2.keyIndex("CL2:BY_NAME"), 1);
    const TableDef &save = tableDef("Save");
    EXPECT_GE(save.fieldIndex("STRING250_05"), 0);
    EXPECT_GE(save.fieldIndex("MEMO_06"), 0);
    EXPECT_EQ(save.fieldIndex("LONG_45"), -1);
    EXPECT_EQ(findTable("Nothing"), nullptr);
}

TEST(Dictionary, FieldConstantsReachTheirFieldsInTheirTableOnly)
{
    const TableDef &plat = tableDef("Plat");
    EXPECT_EQ(PLA::DATEX.index, plat.fieldIndex("DATEX"));
    EXPECT_EQ(PLA::DOC_REM.index, plat.fieldIndex("DOC_REM"));
    EXPECT_EQ(SAV::MEMO_06.index, tableDef("Save").fieldIndex("MEMO_06"));
    Record order(plat);
    order.setInteger(PLA::NOMER, 17);
    EXPECT_EQ(order.integer(order.fieldNamed("NOMER")), 17);
    // A constant from another table throws logic_error rather than reading whatever field sits at
    // its index.
    EXPECT_THROW(order.integer(CLI::NOMER), std::logic_error);
    // Clients2 is a second buffer over the counterparties: the same constants serve both.
    Record second(tableDef("Clients2"));
    second.setText(CL2::PAY_1, QStringLiteral("ООО Ромашка"));
    // Text set through a CL2 constant is read back through the CLI constant.
    EXPECT_EQ(second.text(CLI::PAY_1), QStringLiteral("ООО Ромашка"));
}

TEST(Dictionary, EveryTableOpensInANewDataFolder)
{
    test::StoreFixture store;
    for (const TableDef *def : allTables()) {
        SCOPED_TRACE(std::string(def->label));
        // A table kept in a chosen file gets a path inside the test folder. Every other table gets
        // an empty path.
        Table table(*store.session, *def, def->file == DataFile::Chosen ? store.folder.file(QStringLiteral("chosen.dat")) : QString());
        ASSERT_TRUE(table.open()) << table.error().driverText.toStdString();
        EXPECT_EQ(table.records(), 0);
    }
    // Each of these files must exist after the opening loop, including one in a subfolder.
    for (const char *name : {"plat.dat", "CdKBK.dat", "GrKBK.dat", "RArchive/RArchive.dat", "ListFormat.kvb"})
        EXPECT_TRUE(QFileInfo::exists(store.folder.file(QString::fromLatin1(name)))) << name;
    // No message may be shown while the tables are created; if one is, all shown lines are
    // printed.
    EXPECT_TRUE(store.box.shown().empty()) << store.shownMessages().join(u'\n').toStdString();
}

} // namespace
} // namespace kovrida
