#pragma once

#include "store/Field.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace kovrida {

class Record;
class Session;

// The numbers and names of a small directory (projects, payment kinds, the user's enterprises), read
// once in the order of the names: what a drop list offers and what a list column shows for a number.
class NamedEntries {
public:
    using Entry = std::pair<std::int64_t, QString>;

    // Reads the records of the fields' table that `wanted` accepts (all without it) in the order of
    // its key "BY_NAME"; problems reading are shown through the session's messages and leave the
    // list short.
    NamedEntries(Session &session, Field numberField, Field nameField,
                 const std::function<bool(const Record &)> &wanted = {});

    const std::vector<Entry> &entries() const { return mEntries; }
    // The name of the entry numbered `number`; empty when there is none.
    QString nameOf(std::int64_t number) const;

private:
    std::vector<Entry> mEntries;
};

} // namespace kovrida
