#pragma once

#include "store/TableDef.h"

#include <memory>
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

// The SQL of one key. Statements select "rowid" and then the table's columns; parameters are the
// key's component values in order, then the record id for After/Before, then the row limit.
class KeySql {
public:
    KeySql(const TableDef &table, const KeyDef &key, const std::string &qualifiedTable, const std::string &columns);

    const std::vector<int> &componentFields() const { return mComponentFields; }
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
    std::vector<std::string> mSelect;
    std::string mSelectEqual;
    std::string mMaxInGroup;
    std::string mCreateIndex;
};

// The SQL of one table in one schema of a connection ("main", "temp" or an attached file).
class TableSql {
public:
    TableSql(const TableDef &table, std::string schema);

    const TableDef &def() const { return *mDef; }
    // Fields held in columns, in column order (groups hold nothing).
    const std::vector<int> &columnFields() const { return mColumnFields; }
    // A key by index, or with kStorageOrder the order the records were written in.
    const KeySql &key(int index) const { return index == kStorageOrder ? *mStorageOrder : mKeys.at(static_cast<std::size_t>(index)); }
    static constexpr int kStorageOrder = -2;

    std::string createTable() const;
    // The names of the columns the file's table has (one row each, the name in column 1), and the
    // statement that adds a field's column with its default to a table made before the field existed.
    std::string selectColumnNames() const;
    std::string addColumn(int field) const;
    const std::string &insert() const { return mInsert; }   // columns in order
    const std::string &update() const { return mUpdate; }   // columns in order, then the record id
    const std::string &remove() const { return mRemove; }   // the record id
    const std::string &selectById() const { return mSelectById; }
    const std::string &count() const { return mCount; }
    const std::string &selectAll() const { return mSelectAll; } // every record in storage order
    // How many of the table and its keys' indexes the file holds (one row), and how many there are.
    std::string countSchemaObjects() const;
    int schemaObjects() const;

private:
    std::vector<std::string> schemaNames() const; // the table's own name and its indexes'

    const TableDef *mDef;
    std::string mSchema;
    std::string mQualified;
    std::vector<int> mColumnFields;
    std::vector<KeySql> mKeys;
    KeyDef mStorageOrderKey;
    std::unique_ptr<KeySql> mStorageOrder;
    std::string mInsert, mUpdate, mRemove, mSelectById, mCount, mSelectAll;
};

// "name" with embedded quotes doubled.
std::string quoteIdentifier(std::string_view name);

} // namespace kovrida
