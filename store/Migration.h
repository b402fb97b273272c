#pragma once

#include "store/StoreError.h"
#include "store/StoreHandlers.h"
#include "store/StorePaths.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace kovrida {

class Table;

// One table as both sides held it once the copy was made.
struct CopiedTable {
    QString table;          // the label ("Plat")
    std::int64_t records = 0;
    QByteArray checksum;    // SHA-256 of the records in the order they were written (tableChecksum)
};

struct MigrationResult {
    enum class Outcome {
        Copied,         // every table copied, counts and checksums equal on both sides
        ServerNotEmpty, // the server's database already holds records (of `table`): nothing copied
        Differs,        // `table` read back other than the folder holds it: nothing kept
        Failed,         // a side could not be opened or written; `error` says why, nothing kept
    };
    Outcome outcome = Outcome::Failed;
    QString table;
    StoreError error;
    std::vector<CopiedTable> tables; // with Copied
};

// Copies every table of the data folder's files into the empty database of `server` in one
// transaction, then reads each back and compares its count and checksum with the folder's; any
// difference undoes the whole copy. What opening meets goes to `handlers`.
MigrationResult migrateToServer(const StorePaths &folder, const QString &server, const StoreHandlers &handlers);

// SHA-256 of every record of the table, in the order the records were written: each field's value
// as text (Record::valueText). Empty when the table cannot be read.
QByteArray tableChecksum(Table &table);

} // namespace kovrida
