/*
 * Opens the tables of TableDef descriptions and runs transactions across everything open. Locally,
 * plat.dat (or an in-memory database when the data is on a server) is the main schema of one
 * SQLite connection, and each other data file is attached to it under its own schema. Server
 * tables live in schemas of one ServerConnection. mFiles caches each opened file by path, and
 * mTablesReady records tables already checked or created. transaction() begins on every
 * connection, or sets savepoints when already inside one. Written-table notices are held until the
 * outer transaction ends.
 */
#include "store/Session.h"

#include "store/KeyRepair.h"
#include "store/ServerConnection.h"
#include "store/SqliteConnection.h"
#include "store/RussianCollation.h"
#include "store/TableSql.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace kovrida {

namespace {

// The first attempt to open waits briefly; the second gives a workstation that is writing, or whose
// interrupted write must be rolled back from its journal, 10 seconds.
constexpr int kFirstOpenWaitMs = 1000;
// The second wait is used only after the first fails as busy or locked; attempt() never tries a
// third time.
constexpr int kSecondOpenWaitMs = 10000;

// The connection of a session on a server has no file of its own: its chosen and memory tables sit
// beside an empty database in memory.
constexpr const char *kNoMainFile = ":memory:";
// Prefix of the mFiles keys of server schemas, keeping them apart from local file paths.
constexpr const char *kServerFilePrefix = "server:";

// Changes the schema of a connection: inside a transaction the change becomes part of it, outside one
// it is a transaction of its own.
void changeSchema(Connection &connection, const std::function<void()> &change)
{
    // Only a change that opened its own transaction commits or rolls it back. Inside a caller's
    // transaction, a failure is left to the caller to undo.
    const bool own = !connection.inTransaction();
    if (own)
        connection.begin(Session::kTransactionWait);
    try {
        change();
        if (own)
            connection.commit();
    } catch (const DriverFailure &) {
        if (own)
            connection.rollback();
        throw;
    }
}

StoreError driverError(ErrorCode code, const SQLite::Exception &e)
{
    // The text joins SQLite's description of the code with the exception's own message.
    return {.code = code, .driverCode = e.getExtendedErrorCode(), .driverText = QString::fromUtf8(e.getErrorStr()) + QStringLiteral(": ") + QString::fromUtf8(e.what())};
}

ErrorCode codeForOpenFailure(int primaryCode, bool existed)
{
    switch (primaryCode) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorCode::FileLocked;
    // Failing to open a file that exists means it cannot be reached (AccessDenied). Failing to
    // open one that does not exist means it could not be created there (PathNotFound).
    case SQLITE_CANTOPEN: return existed ? ErrorCode::AccessDenied : ErrorCode::PathNotFound;
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_READONLY: return ErrorCode::AccessDenied;
    default: return ErrorCode::DriverError;
    }
}

} // namespace

Session::Session(StorePaths paths, StoreHandlers handlers)
    : mPaths(std::move(paths)), mHandlers(std::move(handlers))
{
}

Session::~Session() = default;

void Session::notify(StoreNotice::Kind kind, const TableDef &def, StoreError error)
{
    // Every notice sent from here concerns opening, and carries the table's label as its table.
    error.operation = StoreOperation::Open;
    error.table = QString::fromUtf8(def.label.data(), static_cast<qsizetype>(def.label.size()));
    if (mHandlers.notice)
        mHandlers.notice({kind, std::move(error)});
}

std::string Session::schemaFor(const TableDef &def)
{
    switch (def.file) {
    case DataFile::Plat: return "main";
    case DataFile::CdKbk: return "kbk";
    case DataFile::GrKbk: return "grk";
    case DataFile::RArchive: return "rar";
    case DataFile::ListFormat: return "brw";
    case DataFile::Memory: return "temp";
    case DataFile::Chosen: break;
    }
    // Each call for a chosen file gives a new name: "chosen1", then "chosen2". releaseFile
    // recognizes these schemas by the "chosen" prefix.
    return "chosen" + std::to_string(++mChosenFiles);
}

const Session::OpenFile *Session::openTable(const TableDef &def, const QString &chosenPath, StoreError &error)
{
    // A chosen table must name its file; every other table takes its path from the store paths.
    const QString path = def.file == DataFile::Chosen ? chosenPath : mPaths.filePath(def.file);
    if (def.file == DataFile::Chosen && path.isEmpty()) {
        error = {.code = ErrorCode::FileNotFound, .driverText = QStringLiteral("Не задано имя файла таблицы %1").arg(QString::fromUtf8(def.label.data(), static_cast<qsizetype>(def.label.size())))};
        return nullptr;
    }
    const OpenFile *file = mPaths.onServer(def.file) ? openOnServer(def, error) : openFile(def, path, error);
    if (!file)
        return nullptr;
    // The file stays open in mFiles even when its table cannot be made ready.
    if (!ensureTable(def, *file, error)) {
        notify(StoreNotice::Kind::CannotOpen, def, error);
        return nullptr;
    }
    return file;
}

const Session::OpenFile *Session::openOnServer(const TableDef &def, StoreError &error)
{
    if (!mServer) {
        // The local connection is opened first so that every transaction spans both from the start.
        if (!openLocal(def, error))
            return nullptr;
        // The server connection's ordinary lock wait is the session's transaction wait. A failed
        // connection is retried on the next server table, since mServer stays null.
        mServer = ServerConnection::open(mPaths.server, mPaths.serverPassword, kTransactionWait, error);
        if (!mServer) {
            notify(StoreNotice::Kind::CannotOpen, def, error);
            return nullptr;
        }
    }
    const std::string schema = schemaFor(def);
    // try_emplace keeps the entry already there when the schema has been seen before.
    return &mFiles.try_emplace(QString::fromLatin1(kServerFilePrefix) + QString::fromStdString(schema), OpenFile{schema, false, mServer.get()}).first->second;
}

bool Session::openLocal(const TableDef &def, StoreError &error)
{
    if (mLocal)
        return true;
    // With a server configured, main is an in-memory database without key checks or a read-only
    // test; it only carries the attached and memory tables.
    if (!mPaths.server.isEmpty())
        return connect(def, QString::fromLatin1(kNoMainFile), "main", error);
    // The connection lives on plat.dat, so a transaction over several files commits them together.
    const QString mainPath = mPaths.filePath(DataFile::Plat);
    if (!connect(def, mainPath, "main", error) || !checkKeys(def, mainPath, "main", error))
        return false;
    // sqlite3_db_readonly reports 1 when the schema was opened read-only. Such a file is still
    // used, and the user is told once.
    mFiles[mainPath] = {"main", sqlite3_db_readonly(mLocal->database().getHandle(), "main") == 1, mLocal.get()};
    if (mFiles[mainPath].readOnly)
        notify(StoreNotice::Kind::OpenedReadOnly, def, {.code = ErrorCode::AccessDenied});
    return true;
}

const Session::OpenFile *Session::openFile(const TableDef &def, const QString &path, StoreError &error)
{
    if (!openLocal(def, error))
        return nullptr;
    // Memory tables share SQLite's temp schema under the empty-path key, with no file to open.
    if (def.file == DataFile::Memory)
        return &mFiles.try_emplace(QString(), OpenFile{"temp", false, mLocal.get()}).first->second;
    // Keys are paths as given, so one file reached by two spellings is attached twice.
    if (auto it = mFiles.find(path); it != mFiles.end())
        return &it->second;
    if (def.file == DataFile::RArchive)
        QDir().mkpath(QFileInfo(path).absolutePath());
    const std::string schema = schemaFor(def);
    if (!connect(def, path, schema, error) || !checkKeys(def, path, schema, error))
        return nullptr;
    OpenFile file{schema, sqlite3_db_readonly(mLocal->database().getHandle(), schema.c_str()) == 1, mLocal.get()};
    if (file.readOnly)
        notify(StoreNotice::Kind::OpenedReadOnly, def, {.code = ErrorCode::AccessDenied});
    return &mFiles.emplace(path, file).first->second;
}

bool Session::connect(const TableDef &def, const QString &path, const std::string &schema, StoreError &error)
{
    // The first attempt already retries once with the longer wait when busy; reaching here means
    // both tries failed.
    if (attempt(path, schema, kFirstOpenWaitMs, error))
        return true;
    // A file that was never there and cannot be made is one message; one that is there but cannot be
    // read (locked too long, not ours, not a data file) is another.
    notify(error.code == ErrorCode::PathNotFound ? StoreNotice::Kind::CannotCreate : StoreNotice::Kind::CannotOpen, def, error);
    return false;
}

bool Session::attempt(const QString &path, const std::string &schema, int busyTimeoutMs, StoreError &error)
{
    const bool existed = QFileInfo::exists(path);
    try {
        // main opens a new database with the Russian collations registered and replaces mLocal.
        // Any other schema is attached to the existing connection, with the path bound as a
        // parameter and the schema name written into the SQL.
        if (schema == "main") {
            auto database = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
            registerRussianCollations(database->getHandle());
            mLocal = std::make_unique<SqliteConnection>(std::move(database), kTransactionWait);
        } else {
            SQLite::Statement attach(mLocal->database(), "ATTACH DATABASE ? AS " + schema);
            attach.bind(1, path.toStdString());
            attach.exec();
        }
        SQLite::Database &database = mLocal->database();
        database.setBusyTimeout(busyTimeoutMs);
        // Reading the schema is the first real access: it meets locks and damaged headers.
        database.execAndGet("SELECT count(*) FROM " + schema + ".sqlite_master");
        // After opening, the connection waits as long as a transaction would.
        database.setBusyTimeout(static_cast<int>(kTransactionWait.count()));
        return true;
    } catch (const SQLite::Exception &e) {
        const int code = e.getErrorCode();
        // Undoes what this attempt set up, so a retry or a later open starts clean: a failed main
        // drops the whole connection, and a failed attachment is detached.
        if (schema == "main")
            mLocal.reset();
        else if (mLocal)
            mLocal->database().tryExec("DETACH DATABASE " + schema);
        // A busy file at 1000 ms is tried again at 10000 ms. Busy again at 10000, it is reported
        // as FileLocked.
        if ((code == SQLITE_BUSY || code == SQLITE_LOCKED) && busyTimeoutMs < kSecondOpenWaitMs)
            return attempt(path, schema, kSecondOpenWaitMs, error);
        error = driverError(codeForOpenFailure(code, existed), e);
        if (mLocal)
            mLocal->database().setBusyTimeout(static_cast<int>(kTransactionWait.count()));
        return false;
    }
}

bool Session::checkKeys(const TableDef &def, const QString &path, const std::string &schema, StoreError &error)
{
    // Keys are checked only on the first open of a file in this process, by absolute path.
    // Reopening it later skips the check.
    if (!firstOpenInProcess(QFileInfo(path).absoluteFilePath()))
        return true;
    const auto damage = findDamage(mLocal->database().getHandle(), schema);
    if (!damage)
        return true;
    notify(StoreNotice::Kind::KeysDamaged, def, {.code = ErrorCode::KeysDamaged, .driverText = *damage});
    // The damage notice is sent before the rebuild is tried. A rebuild that fails adds a second
    // notice and refuses the file; one that succeeds lets it open.
    if (const auto failure = rebuildFileKeys(path)) {
        error = {.code = ErrorCode::KeysDamaged, .driverText = *failure};
        notify(StoreNotice::Kind::KeysNotRebuilt, def, error);
        return false;
    }
    return true;
}

bool Session::ensureTable(const TableDef &def, const OpenFile &file, StoreError &error)
{
    Connection &connection = *file.connection;
    const TableSql sql(def, file.schema, connection.dialect());
    const std::string name = file.schema + "." + std::string(def.innerName);
    // Keyed by "schema.table", so each table is checked at most once per session until releaseFile
    // clears it.
    if (mTablesReady.count(name))
        return true;
    try {
        // A file that has the table and its keys needs no write lock: a busy workstation does not keep
        // us waiting to learn that.
        std::int64_t present = 0;
        {
            StatementUse count = connection.statement(sql.countSchemaObjects());
            count->step();
            present = count->integer(0);
        }
        // A read-only file without the table cannot be used. A read-only file with only part of
        // the objects is still used as it is.
        if (present == 0 && file.readOnly) {
            error = {.code = ErrorCode::AccessDenied, .driverText = QStringLiteral("Таблицы нет в файле, а файл открыт только для чтения")};
            return false;
        }
        // Any count other than the full set of objects (table plus key indexes) leads to
        // re-running the creation statements inside one transaction.
        if (present != sql.schemaObjects() && !file.readOnly) {
            changeSchema(connection, [&] {
                connection.prepareSchema(file.schema);
                connection.execute(sql.createTable());
                for (std::size_t k = 0; k < def.keys.size(); ++k)
                    connection.execute(sql.key(static_cast<int>(k)).createIndex());
            });
        }
        // Only SQLite files get missing columns added; server tables are left as they are.
        if (connection.dialect() == SqlDialect::Sqlite && !addMissingColumns(sql, file, error))
            return false;
    } catch (const DriverFailure &e) {
        error = storeErrorOf(e);
        return false;
    }
    mTablesReady[name] = true;
    return true;
}

// A data file made by an earlier version gets the columns of the fields added since, with their
// defaults, so that every record keeps its values.
bool Session::addMissingColumns(const TableSql &sql, const OpenFile &file, StoreError &error)
{
    Connection &connection = *file.connection;
    std::set<std::string> present;
    {
        StatementUse columns = connection.statement(sql.selectColumnNames());
        while (columns->step())
            present.insert(columns->text(0).toStdString());
    }
    std::vector<int> missing;
    for (int field : sql.columnFields()) {
        // A column counts as present only when its name matches the field's name exactly.
        if (!present.count(std::string(sql.def().fields[static_cast<std::size_t>(field)].name)))
            missing.push_back(field);
    }
    if (missing.empty())
        return true;
    if (file.readOnly) {
        error = {.code = ErrorCode::AccessDenied, .driverText = QStringLiteral("Файл сделан прежней версией программы, а открыт только для чтения")};
        return false;
    }
    changeSchema(connection, [&] {
        for (int field : missing)
            connection.execute(sql.addColumn(field));
    });
    return true;
}

bool Session::releaseFile(const QString &path)
{
    auto it = mFiles.find(path);
    // Only chosen files can be let go, and never during a transaction, since detaching would break
    // it.
    if (it == mFiles.end() || it->second.schema.rfind("chosen", 0) != 0 || inTransaction())
        return false;
    const std::string prefix = it->second.schema + ".";
    // Cached statements and ready marks for the schema are dropped first. A file opened again
    // under a new chosen schema is then checked afresh.
    mLocal->forgetStatements(prefix);
    std::erase_if(mTablesReady, [&](const auto &entry) { return entry.first.rfind(prefix, 0) == 0; });
    if (mLocal->database().tryExec("DETACH DATABASE " + it->second.schema) != SQLITE_OK)
        return false;
    mFiles.erase(it);
    return true;
}

std::vector<Connection *> Session::connections() const
{
    std::vector<Connection *> open;
    // The server comes first, so begin and commit run on it before the local connection, and the
    // local commit happens only after the server's succeeds.
    if (mServer)
        open.push_back(mServer.get());
    if (mLocal)
        open.push_back(mLocal.get());
    return open;
}

bool Session::inTransaction() const
{
    for (Connection *connection : connections())
        if (connection->inTransaction())
            return true;
    return false;
}

void Session::readTogether(const std::function<void()> &work)
{
    // A server keeps no file locks to take and let go; only the local files are held.
    if (!mLocal || inTransaction()) {
        work();
        return;
    }
    // A deferred read transaction holds SQLite's shared locks over all attached files for the
    // whole of `work`, so its reads agree with one another. When already inside a transaction, or
    // with no local connection, `work` just runs.
    mLocal->execute("BEGIN DEFERRED");
    try {
        work();
    } catch (...) {
        mLocal->rollback();
        throw;
    }
    mLocal->rollback(); // nothing was written: letting go is all there is to do
}

bool Session::transaction(const std::function<bool()> &work, std::chrono::milliseconds wait)
{
    mError = {};
    const std::vector<Connection *> open = connections();
    if (open.empty()) {
        mError = {.code = ErrorCode::FileNotOpen, .driverText = QStringLiteral("Ни одна таблица не открыта")};
        return false;
    }
    const bool nested = inTransaction();
    // Nested calls use numbered savepoints: inside an outer transaction the first nested call sets
    // "part1", and one nested inside that sets "part2".
    const std::string savepoint = "part" + std::to_string(mSavepoints + 1);
    const auto undo = [&] {
        for (Connection *connection : open) {
            if (!nested) {
                connection->rollback();
                continue;
            }
            try {
                connection->execute("ROLLBACK TO " + savepoint + "; RELEASE " + savepoint);
            } catch (const DriverFailure &) {
                // the outer transaction is undone with it
            }
        }
    };
    // mWriteFailed is cleared for this call and restored at the end, so a refused write here fails
    // only this level, not an enclosing one.
    const bool failedBefore = mWriteFailed;
    std::size_t begun = 0;
    try {
        for (; begun < open.size(); ++begun) {
            if (nested)
                open[begun]->execute("SAVEPOINT " + savepoint);
            else
                open[begun]->begin(wait);
        }
    } catch (const DriverFailure &e) {
        // Only the connections already begun are undone; the one that failed has nothing open.
        for (std::size_t i = 0; i < begun; ++i)
            nested ? open[i]->execute("ROLLBACK TO " + savepoint + "; RELEASE " + savepoint) : open[i]->rollback();
        mError = storeErrorOf(e);
        return false;
    }
    if (nested)
        ++mSavepoints;
    mWriteFailed = false;
    bool committed = false;
    try {
        // The call commits only when `work` returns true and no write in it failed. A driver
        // failure in work or in committing ends as a rollback with that error.
        committed = work() && !mWriteFailed;
        for (std::size_t i = 0; committed && i < open.size(); ++i)
            nested ? open[i]->execute("RELEASE " + savepoint) : open[i]->commit();
    } catch (const DriverFailure &e) {
        mError = storeErrorOf(e);
        committed = false;
    } catch (...) {
        // Any other exception is undone completely, with the savepoint depth, pending written
        // notices and failure flag restored, then passed on.
        undo();
        if (nested)
            --mSavepoints;
        else
            mWrittenInTransaction.clear();
        mWriteFailed = failedBefore;
        throw;
    }
    if (!committed) {
        undo();
        if (!mError)
            mError = {.code = ErrorCode::DriverError, .driverText = QStringLiteral("Транзакция отменена: одна из записей не удалась")};
    }
    if (nested)
        --mSavepoints;
    mWriteFailed = failedBefore;
    // Only the outer transaction reports written tables: after commit, or by discarding them after
    // rollback.
    if (!nested)
        tellWritten(committed);
    return committed;
}

void Session::noteWritten(const TableDef &def)
{
    if (!mHandlers.written)
        return;
    // Inside a transaction each table is noted once, until the outer transaction ends; outside one
    // the handler is called at once.
    if (inTransaction())
        mWrittenInTransaction.insert(&def);
    else
        mHandlers.written(def);
}

void Session::tellWritten(bool committed)
{
    // The set is emptied before any handler runs, so writes a handler makes start a fresh set.
    const std::set<const TableDef *> written = std::exchange(mWrittenInTransaction, {});
    if (!committed)
        return;
    for (const TableDef *def : written)
        mHandlers.written(*def);
}

} // namespace kovrida
