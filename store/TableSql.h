#pragma once

#include "store/RussianCollation.h"
#include "store/SqlDialect.h"
#include "store/TableDef.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kovrida {

// Where a walk in key order starts and which way it goes.
enum class Seek {
    First,      // from the first record of the key
    Last,       // from the last record, backwards
    AtOrAfter,  // from the first record at or after the given key values
    AtOrBefore, // from the last record at or before the given key values, backwards
    After,      // strictly after a record (key values and record id), forwards
    Before,     // strictly before a record, backwards
};

inline bool isBackward(Seek seek) { return seek == Seek::Last || seek == Seek::AtOrBefore || seek == Seek::Before; }

// A parameter of a statement: the value of a field, or (where the dialect compares text by sort keys)
// the sort key of a text field's value under its case rule.
struct BoundField {
    int field;
    std::optional<CaseRule> sortKey;
};

// The SQL of one key. Statements select "rowid" and then the table's columns; parameters are the
// key's component values in order, then the record id for After/Before, then the row limit.
class KeySql {
public:
    KeySql(const TableDef &table, const KeyDef &key, SqlDialect dialect, const std::string &schema, const std::string &columns);

    const std::vector<int> &componentFields() const { return mComponentFields; }
    // The parameters of the components' values, in order.
    const std::vector<BoundField> &components() const { return mComponents; }
    const std::string &select(Seek seek) const { return mSelect[static_cast<int>(seek)]; }
    // The record whose components equal the parameters and whose id differs from the last parameter
    // (pass 0 to accept any record).
    const std::string &selectEqual() const { return mSelectEqual; }
    // The highest value of the numbered component among records whose group components (those before
    // it) equal the parameters.
    const std::string &maxInGroup() const { return mMaxInGroup; }
    // CREATE [UNIQUE] INDEX for this key.
    const std::string &createIndex() const { return mCreateIndex; }

private:
    std::vector<int> mComponentFields;
    std::vector<BoundField> mComponents;
    std::vector<std::string> mSelect;
    std::string mSelectEqual;
    std::string mMaxInGroup;
    std::string mCreateIndex;
};

// The SQL of one table in one schema of a connection ("main", "temp" or an attached file; a schema
// of the server database), in the connection's dialect.
class TableSql {
public:
    TableSql(const TableDef &table, std::string schema, SqlDialect dialect = SqlDialect::Sqlite);

    const TableDef &def() const { return *mDef; }
    // Fields held in columns, in column order (groups hold nothing).
    const std::vector<int> &columnFields() const { return mColumnFields; }
    // The parameters of insert() and update(): the columns' values, then the sort keys they need.
    const std::vector<BoundField> &written() const { return mWritten; }
    // A key by index, or with kStorageOrder the order the records were written in.
    const KeySql &key(int index) const { return index == kStorageOrder ? *mStorageOrder : mKeys.at(static_cast<std::size_t>(index)); }
    static constexpr int kStorageOrder = -2;

    std::string createTable() const;
    // The names of the columns the file's table has (one row each, the name in column 0), and the
    // statement that adds a field's column with its default to a table made before the field existed.
    // Only data files made by earlier versions lack columns, so both speak SQLite.
    std::string selectColumnNames() const;
    std::string addColumn(int field) const;
    const std::string &insert() const { return mInsert; }   // written() in order; returns the record id
    const std::string &update() const { return mUpdate; }   // written() in order, then the record id
    const std::string &remove() const { return mRemove; }   // the record id
    // The record by id, held against other writers until the transaction ends.
    const std::string &selectById() const { return mSelectById; }
    const std::string &count() const { return mCount; }
    const std::string &selectAll() const { return mSelectAll; } // every record in storage order
    // How many of the table and its keys' indexes the file holds (one row), and how many there are.
    std::string countSchemaObjects() const;
    int schemaObjects() const;
    std::string rebuildKeys() const;

private:
    std::vector<std::string> schemaNames() const; // the table's own name and its indexes'

    const TableDef *mDef;
    std::string mSchema;
    SqlDialect mDialect;
    std::string mQualified;
    std::vector<int> mColumnFields;
    std::vector<BoundField> mWritten;
    std::vector<KeySql> mKeys;
    KeyDef mStorageOrderKey;
    std::unique_ptr<KeySql> mStorageOrder;
    std::string mInsert, mUpdate, mRemove, mSelectById, mCount, mSelectAll;
};

// "name" with embedded quotes doubled.
std::string quoteIdentifier(std::string_view name);

} // namespace kovrida
