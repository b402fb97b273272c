/*
 * Copies every table stored in the data folder into an empty server store and checks the copy. Two
 * sessions over the same paths, one with the server cleared, give the source and the target; every
 * table is opened and found empty before one target transaction copies all records and then
 * compares each table's record count and SHA-256 checksum on both sides. Any failure or difference
 * leaves the transaction uncommitted, and the result names the table concerned.
 */
#include "store/Migration.h"

#include "store/Dictionary.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QCryptographicHash>

#include <memory>
#include <utility>

namespace kovrida {

namespace {

// Ending each field and each record with its own byte keeps the boundaries in the hash: fields
// "ab","c" and "a","bc" hash differently.
constexpr char kFieldEnd = '\x1f';
constexpr char kRecordEnd = '\x1e';

QString label(const TableDef &def)
{
    return QString::fromUtf8(def.label.data(), static_cast<qsizetype>(def.label.size()));
}

struct TablePair {
    std::unique_ptr<Table> folder;
    std::unique_ptr<Table> server;
};

bool copyRecords(TablePair &pair)
{
    pair.folder->set();
    while (pair.folder->next()) {
        pair.server->record() = pair.folder->record();
        if (!pair.server->add())
            return false;
    }
    // True only when the walk ran to its end; the first failed add stops the copy at once.
    return pair.folder->error().code == ErrorCode::RecordNotFound;
}

} // namespace

QByteArray tableChecksum(Table &table)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const TableDef &def = table.def();
    table.set();
    while (table.next()) {
        for (std::size_t field = 0; field < def.fields.size(); ++field) {
            if (valueKind(def.fields[field]) == ValueKind::None)
                continue;
            hash.addData(table.record().valueText(static_cast<int>(field)).toUtf8());
            hash.addData(QByteArrayView(&kFieldEnd, 1));
        }
        hash.addData(QByteArrayView(&kRecordEnd, 1));
    }
    // An empty checksum marks a walk that stopped early; the caller treats it as a difference.
    if (table.error().code != ErrorCode::RecordNotFound)
        return {};
    return hash.result();
}

MigrationResult migrateToServer(const StorePaths &folder, const QString &server, const StoreHandlers &handlers)
{
    MigrationResult result;
    StorePaths serverPaths = folder;
    serverPaths.server = server;
    StorePaths folderPaths = folder;
    folderPaths.server.clear();
    Session source(folderPaths, handlers);
    Session target(serverPaths, handlers);

    std::vector<TablePair> pairs;
    const auto &tables = allTables();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const TableDef &def = *tables[i];
        // A table over the same records as one before it (Clients2 over Clients) is copied once.
        if (!keptInDataFolder(def.file) || tableNumber(def) != static_cast<int>(i))
            continue;
        TablePair pair{std::make_unique<Table>(source, def), std::make_unique<Table>(target, def)};
        for (Table *table : {pair.folder.get(), pair.server.get()}) {
            if (!table->open()) {
                result.table = label(def);
                result.error = table->error();
                return result;
            }
        }
        // An unreadable count counts as empty. Copying starts only after every table passed this
        // check, so a filled server table stops the migration before anything is written.
        if (pair.server->records().value_or(0) > 0) {
            result.outcome = MigrationResult::Outcome::ServerNotEmpty;
            result.table = label(def);
            return result;
        }
        pairs.push_back(std::move(pair));
    }

    const bool committed = target.transaction([&] {
        for (TablePair &pair : pairs) {
            // Set before copying so that a failure names the table it stopped in.
            result.table = label(pair.folder->def());
            if (!copyRecords(pair)) {
                // The folder's error when its walk broke, otherwise the server's error from the
                // failed add.
                result.error = pair.folder->error().code != ErrorCode::RecordNotFound ? pair.folder->error() : pair.server->error();
                return false;
            }
        }
        for (TablePair &pair : pairs) {
            // An unreadable folder count becomes -1, which no server count equals, so the table is
            // reported as differing.
            CopiedTable copied{label(pair.folder->def()), pair.folder->records().value_or(-1), tableChecksum(*pair.folder)};
            if (copied.checksum.isEmpty() || pair.server->records() != copied.records || tableChecksum(*pair.server) != copied.checksum) {
                result.outcome = MigrationResult::Outcome::Differs;
                result.table = copied.table;
                return false;
            }
            result.tables.push_back(std::move(copied));
        }
        return true;
    }, Session::kArchiveTransactionWait);
    if (committed) {
        result.outcome = MigrationResult::Outcome::Copied;
        result.table.clear();
    } else if (result.outcome != MigrationResult::Outcome::Differs) {
        result.outcome = MigrationResult::Outcome::Failed;
        if (!result.error)
            result.error = target.error();
        // Tables are listed in the result only for a committed copy.
        result.tables.clear();
    } else {
        result.tables.clear();
    }
    return result;
}

} // namespace kovrida
