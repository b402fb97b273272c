#pragma once

#include "store/StoreError.h"

#include <functional>

namespace kovrida {

struct TableDef;

// What a session met opening the file of a table; error.table names the table.
struct StoreNotice {
    enum class Kind {
        OpenedReadOnly, // the file cannot be written: it is open for reading only
        KeysDamaged,    // the keys of the file were found damaged and are being rebuilt
        KeysNotRebuilt, // the damaged keys could not be rebuilt: the file cannot be used
        CannotCreate,   // the file is missing and cannot be made
        CannotOpen,     // the file is there but cannot be read (locked too long, not a data file)
    };
    Kind kind;
    StoreError error;
};

// How the layer above a session hears of what the session meets while it works. The store only
// hands over values: the layer above decides what the user sees.
struct StoreHandlers {
    // Told as it happens while a file is opened; the failing ones also fail the open.
    std::function<void(const StoreNotice &notice)> notice;
    // Asked after another workstation kept taking the number of a new record (or kept the file
    // locked) through several attempts: true tries again, false gives up with that error. Without a
    // handler the store gives up.
    std::function<bool(const StoreError &lastFailure)> retryNumbering;
    // Told after records of `table` were added, changed or deleted for good through this session: at
    // once outside a transaction, when the outermost transaction commits inside one (not at all when
    // it is undone).
    std::function<void(const TableDef &table)> written;
};

} // namespace kovrida
