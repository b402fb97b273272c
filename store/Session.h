#pragma once

#include "store/StoreError.h"
#include "store/StoreHandlers.h"
#include "store/StorePaths.h"
#include "store/TableDef.h"

#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kovrida {

class Connection;
class ServerConnection;
class SqliteConnection;
class Table;
class TableSql;

// The store as one thread sees it: one connection to the data files with the tables this thread has
// open, its own record buffers (in its Table objects) and its own in-memory tables. A Session belongs
// to the thread that made it; every thread (and every program on the same data folder) has its own.
// Files are opened on demand by the first table that needs them. What opening meets is told to the
// handlers as it happens (a file that cannot be written is opened for reading; damaged keys are
// rebuilt; a file that cannot be created or opened at all fails the open).
//
// The files use SQLite's rollback journal (journal_mode DELETE), which relies only on ordinary file
// locks and so works on a shared network folder; the write-ahead log needs shared memory and does not.
//
// With a server in the paths, the tables of the data folder's files live in its database, one schema
// a file, over a second connection; a transaction then spans both connections and commits the
// server's part first.
class Session {
public:
    explicit Session(StorePaths paths, StoreHandlers handlers = {});
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    const StorePaths &paths() const { return mPaths; }
    const StoreHandlers &handlers() const { return mHandlers; }

    static constexpr std::chrono::milliseconds kTransactionWait{5000};
    static constexpr std::chrono::milliseconds kArchiveTransactionWait{10000};

    // Runs `work` as one transaction over the files open in this session: waits at most `wait` for
    // other workstations, commits when `work` returns true and none of the writes inside failed,
    // otherwise rolls every write back. Inside another transaction it becomes a part of it that is
    // undone alone. Returns whether the work was committed; error() says why not.
    bool transaction(const std::function<bool()> &work, std::chrono::milliseconds wait = kTransactionWait);
    bool inTransaction() const;

    // Runs `work`, which only reads tables already open, holding the files for reading the whole time:
    // its reads see one state of the data, and many small reads (a walk with a lookup per record) do
    // not each take and let go of the file locks, which costs more than the reads themselves. Others
    // may read meanwhile; a workstation that commits a write waits until `work` returns, so keep it
    // short. Inside a transaction it just runs `work`.
    void readTogether(const std::function<void()> &work);
    const StoreError &error() const { return mError; }

    // Lets go of a file opened under a chosen name (an export package, a distribution), so that it can
    // be renamed or deleted; the tables over it must be closed first. False outside such a file, or
    // inside a transaction.
    bool releaseFile(const QString &path);

private:
    friend class Table;

    struct OpenFile {
        std::string schema;
        bool readOnly = false;
        Connection *connection = nullptr;
    };

    // Opens (or creates) the file a table lives in and makes sure the table and its keys exist there.
    // Tells the handlers what it meets; nullptr when the table cannot be used.
    const OpenFile *openTable(const TableDef &def, const QString &chosenPath, StoreError &error);
    void noteWriteFailed() { mWriteFailed = true; }
    void noteWritten(const TableDef &def);
    void tellWritten(bool committed);

    const OpenFile *openFile(const TableDef &def, const QString &path, StoreError &error);
    const OpenFile *openOnServer(const TableDef &def, StoreError &error);
    bool openLocal(const TableDef &def, StoreError &error);
    std::vector<Connection *> connections() const; // those open, the server's first
    bool connect(const TableDef &def, const QString &path, const std::string &schema, StoreError &error);
    bool attempt(const QString &path, const std::string &schema, int busyTimeoutMs, StoreError &error);
    bool checkKeys(const TableDef &def, const QString &path, const std::string &schema, StoreError &error);
    bool ensureTable(const TableDef &def, const OpenFile &file, StoreError &error);
    // The columns of fields added since the file was made, with their defaults; every record keeps
    // its values. A file open only for reading cannot take them and fails.
    bool addMissingColumns(const TableSql &sql, const OpenFile &file, StoreError &error);
    void notify(StoreNotice::Kind kind, const TableDef &def, StoreError error);
    std::string schemaFor(const TableDef &def); // the connection's name for the table's file

    StorePaths mPaths;
    StoreHandlers mHandlers;
    std::unique_ptr<SqliteConnection> mLocal;           // the files on this computer (or in the shared folder)
    std::unique_ptr<ServerConnection> mServer;
    std::map<QString, OpenFile> mFiles;                 // by file name ("" for the memory tables, "server:schema")
    std::map<std::string, bool> mTablesReady;           // "schema.inner name" whose table and keys exist
    int mChosenFiles = 0;
    int mSavepoints = 0;
    bool mWriteFailed = false;
    std::set<const TableDef *> mWrittenInTransaction; // told the handlers when the transaction commits
    StoreError mError;
};

} // namespace kovrida
