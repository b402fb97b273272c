#pragma once

#include "payments/CodeDirectory.h"
#include "store/Field.h"
#include "store/Table.h"

#include <string_view>

namespace kovrida {

class Session;

// A directory of codes over one table of the store, found by a unique key on the code: what the
// requisite checks consult. Reads on the session's thread; when the table cannot be opened (the
// store has said why) the directory reads as empty and the checks pass the codes over.
class TableCodeDirectory : public CodeDirectory {
public:
    bool isEmpty() const override;
    // A record with exactly this code (letter case as the key compares it) that counts().
    bool contains(QStringView code) const override;

protected:
    // `field` (of the directory's table) holds the code, `width` characters at most; `key` has that
    // field alone.
    TableCodeDirectory(Session &session, std::string_view key, Field field, int width);

    // Whether the record found stands for a code of the directory.
    virtual bool counts(const Record &record) const;

private:
    mutable Table mTable; // lookups move its record buffer, which is no part of the directory's state
    int mKey;
    int mField;
    int mWidth;
};

} // namespace kovrida
