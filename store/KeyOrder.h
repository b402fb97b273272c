#pragma once

#include "store/Record.h"
#include "store/TableDef.h"

namespace kovrida {

// One key of a table as a list walks it: compares records by the key's components the way the store
// orders them, and builds the key values that come before or after every record.
class KeyOrder {
public:
    // `key` is an index into the table's keys.
    KeyOrder(const TableDef &table, int key);

    const TableDef &table() const { return *mTable; }
    int key() const { return mKey; }
    int componentCount() const { return static_cast<int>(mComponents.size()); }
    int componentField(int component) const { return mComponents.at(static_cast<std::size_t>(component)).field; }

    // Compares the first `components` components of two records in the key's order: negative when
    // `a` comes first, 0 when they stand at the same place. Text compares in the Russian dictionary
    // order, without regard to letter case when the table's keys ignore it for that field, as the
    // store compares it.
    int compare(const Record &a, const Record &b, int components) const;
    int compare(const Record &a, const Record &b) const { return compare(a, b, componentCount()); }

    // Sets the components from `first` on to values that come before every record's (or after,
    // with `after`), so that a walk positioned there starts at the first (or last) record of the
    // components before `first`.
    void setOutermost(Record &record, int first, bool after) const;

    // Copies the first `components` components from one record to another.
    void copy(const Record &from, Record &to, int components) const;

    // The first component whose field holds text; -1 when the key has none.
    int firstTextComponent() const;

    // The key records are found again by (flagged primary, else the first unique one); -1 when the
    // table has none.
    static int identityKey(const TableDef &table);

private:
    struct Component {
        int field;
        bool descending;
        bool ignoreCase;
    };

    const TableDef *mTable;
    int mKey;
    std::vector<Component> mComponents;
};

} // namespace kovrida
