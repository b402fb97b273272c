#include "store/Session.h"

#include "store/KeyRepair.h"
#include "store/RussianCollation.h"
#include "store/TableSql.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace kovrida {

namespace {

// The first attempt to open waits briefly; the second gives a workstation that is writing, or whose
// interrupted write must be rolled back from its journal, 10 seconds.
constexpr int kFirstOpenWaitMs = 1000;
constexpr int kSecondOpenWaitMs = 10000;

StoreError driverError(ErrorCode code, const SQLite::Exception &e)
{
    return {code, e.getExtendedErrorCode(), QString::fromUtf8(e.getErrorStr()) + QStringLiteral(": ") + QString::fromUtf8(e.what()), {}};
}

ErrorCode codeForOpenFailure(int primaryCode, bool existed)
{
    switch (primaryCode) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorCode::FileLocked;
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
    return "chosen" + std::to_string(++mChosenFiles);
}

const Session::OpenFile *Session::openTable(const TableDef &def, const QString &chosenPath, StoreError &error)
{
    const QString path = def.file == DataFile::Chosen ? chosenPath : mPaths.filePath(def.file);
    if (def.file == DataFile::Chosen && path.isEmpty()) {
        error = {ErrorCode::FileNotFound, 0, QStringLiteral("Не задано имя файла таблицы %1").arg(QString::fromUtf8(def.label.data(), static_cast<qsizetype>(def.label.size()))), {}};
        return nullptr;
    }
    const OpenFile *file = openFile(def, path, error);
    if (!file)
        return nullptr;
    if (!ensureTable(def, *file, error)) {
        notify(StoreNotice::Kind::CannotOpen, def, error);
        return nullptr;
    }
    return file;
}

const Session::OpenFile *Session::openFile(const TableDef &def, const QString &path, StoreError &error)
{
    if (!mDb) {
        // The connection lives on plat.dat, so a transaction over several files commits them together.
        const QString mainPath = mPaths.filePath(DataFile::Plat);
        if (!connect(def, mainPath, "main", error) || !checkKeys(def, mainPath, "main", error))
            return nullptr;
        mFiles[mainPath] = {"main", sqlite3_db_readonly(mDb->getHandle(), "main") == 1};
        if (mFiles[mainPath].readOnly)
            notify(StoreNotice::Kind::OpenedReadOnly, def, {ErrorCode::AccessDenied, 0, {}, {}});
    }
    if (def.file == DataFile::Memory)
        return &mFiles.try_emplace(QString(), OpenFile{"temp", false}).first->second;
    if (auto it = mFiles.find(path); it != mFiles.end())
        return &it->second;
    if (def.file == DataFile::RArchive)
        QDir().mkpath(QFileInfo(path).absolutePath());
    const std::string schema = schemaFor(def);
    if (!connect(def, path, schema, error) || !checkKeys(def, path, schema, error))
        return nullptr;
    OpenFile file{schema, sqlite3_db_readonly(mDb->getHandle(), schema.c_str()) == 1};
    if (file.readOnly)
        notify(StoreNotice::Kind::OpenedReadOnly, def, {ErrorCode::AccessDenied, 0, {}, {}});
    return &mFiles.emplace(path, file).first->second;
}

bool Session::connect(const TableDef &def, const QString &path, const std::string &schema, StoreError &error)
{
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
        if (schema == "main") {
            mDb = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
            registerRussianCollations(mDb->getHandle());
        } else {
            SQLite::Statement attach(*mDb, "ATTACH DATABASE ? AS " + schema);
            attach.bind(1, path.toStdString());
            attach.exec();
        }
        mDb->setBusyTimeout(busyTimeoutMs);
        // Reading the schema is the first real access: it meets locks and damaged headers.
        mDb->execAndGet("SELECT count(*) FROM " + schema + ".sqlite_master");
        mDb->setBusyTimeout(static_cast<int>(kTransactionWait.count()));
        return true;
    } catch (const SQLite::Exception &e) {
        const int code = e.getErrorCode();
        if (schema == "main")
            mDb.reset();
        else if (mDb)
            mDb->tryExec("DETACH DATABASE " + schema);
        if ((code == SQLITE_BUSY || code == SQLITE_LOCKED) && busyTimeoutMs < kSecondOpenWaitMs)
            return attempt(path, schema, kSecondOpenWaitMs, error);
        error = driverError(codeForOpenFailure(code, existed), e);
        if (mDb)
            mDb->setBusyTimeout(static_cast<int>(kTransactionWait.count()));
        return false;
    }
}

bool Session::checkKeys(const TableDef &def, const QString &path, const std::string &schema, StoreError &error)
{
    if (!firstOpenInProcess(QFileInfo(path).absoluteFilePath()))
        return true;
    const auto damage = findDamage(mDb->getHandle(), schema);
    if (!damage)
        return true;
    notify(StoreNotice::Kind::KeysDamaged, def, {ErrorCode::KeysDamaged, 0, *damage, {}});
    if (const auto failure = rebuildFileKeys(path)) {
        error = {ErrorCode::KeysDamaged, 0, *failure, {}};
        notify(StoreNotice::Kind::KeysNotRebuilt, def, error);
        return false;
    }
    return true;
}

bool Session::ensureTable(const TableDef &def, const OpenFile &file, StoreError &error)
{
    const TableSql sql(def, file.schema);
    const std::string name = file.schema + "." + std::string(def.innerName);
    if (mTablesReady.count(name))
        return true;
    try {
        // A file that has the table and its keys needs no write lock: a busy workstation does not keep
        // us waiting to learn that.
        const int present = mDb->execAndGet(sql.countSchemaObjects()).getInt();
        if (present == 0 && file.readOnly) {
            error = {ErrorCode::AccessDenied, 0, QStringLiteral("Таблицы нет в файле, а файл открыт только для чтения"), {}};
            return false;
        }
        if (present != sql.schemaObjects() && !file.readOnly) {
            // Inside a transaction the schema change becomes part of it.
            std::optional<SQLite::Transaction> transaction;
            if (!inTransaction())
                transaction.emplace(*mDb, SQLite::TransactionBehavior::IMMEDIATE);
            mDb->exec(sql.createTable());
            for (std::size_t k = 0; k < def.keys.size(); ++k)
                mDb->exec(sql.key(static_cast<int>(k)).createIndex());
            if (transaction)
                transaction->commit();
        }
        if (!addMissingColumns(sql, file, error))
            return false;
    } catch (const SQLite::Exception &e) {
        error = driverError(codeForOpenFailure(e.getErrorCode(), true), e);
        return false;
    }
    mTablesReady[name] = true;
    return true;
}

bool Session::addMissingColumns(const TableSql &sql, const OpenFile &file, StoreError &error)
{
    std::set<std::string> present;
    SQLite::Statement columns(*mDb, sql.selectColumnNames());
    while (columns.executeStep())
        present.insert(columns.getColumn(1).getString());
    std::vector<int> missing;
    for (int field : sql.columnFields()) {
        if (!present.count(std::string(sql.def().fields[static_cast<std::size_t>(field)].name)))
            missing.push_back(field);
    }
    if (missing.empty())
        return true;
    if (file.readOnly) {
        error = {ErrorCode::AccessDenied, 0, QStringLiteral("Файл сделан прежней версией программы, а открыт только для чтения"), {}};
        return false;
    }
    std::optional<SQLite::Transaction> transaction;
    if (!inTransaction())
        transaction.emplace(*mDb, SQLite::TransactionBehavior::IMMEDIATE);
    for (int field : missing)
        mDb->exec(sql.addColumn(field));
    if (transaction)
        transaction->commit();
    return true;
}

SQLite::Statement &Session::statement(const std::string &sql)
{
    auto &cached = mStatements[sql];
    if (!cached)
        cached = std::make_unique<SQLite::Statement>(*mDb, sql);
    cached->tryReset();
    cached->clearBindings();
    return *cached;
}

bool Session::releaseFile(const QString &path)
{
    auto it = mFiles.find(path);
    if (it == mFiles.end() || it->second.schema.rfind("chosen", 0) != 0 || inTransaction())
        return false;
    const std::string prefix = it->second.schema + ".";
    std::erase_if(mStatements, [&](const auto &entry) { return entry.first.find(prefix) != std::string::npos; });
    std::erase_if(mTablesReady, [&](const auto &entry) { return entry.first.rfind(prefix, 0) == 0; });
    if (mDb->tryExec("DETACH DATABASE " + it->second.schema) != SQLITE_OK)
        return false;
    mFiles.erase(it);
    return true;
}

bool Session::inTransaction() const
{
    return mDb && sqlite3_get_autocommit(mDb->getHandle()) == 0;
}

void Session::readTogether(const std::function<void()> &work)
{
    if (!mDb || inTransaction()) {
        work();
        return;
    }
    mDb->exec("BEGIN DEFERRED");
    try {
        work();
    } catch (...) {
        mDb->tryExec("ROLLBACK");
        throw;
    }
    mDb->tryExec("COMMIT");
}

bool Session::transaction(const std::function<bool()> &work, std::chrono::milliseconds wait)
{
    mError = {};
    if (!mDb) {
        mError = {ErrorCode::FileNotOpen, 0, QStringLiteral("Ни одна таблица не открыта"), {}};
        return false;
    }
    const bool nested = inTransaction();
    const std::string savepoint = "part" + std::to_string(mSavepoints + 1);
    const bool failedBefore = mWriteFailed;
    try {
        if (nested) {
            mDb->exec("SAVEPOINT " + savepoint);
            ++mSavepoints;
        } else {
            mDb->setBusyTimeout(static_cast<int>(wait.count()));
            mDb->exec("BEGIN IMMEDIATE");
        }
    } catch (const SQLite::Exception &e) {
        mDb->setBusyTimeout(static_cast<int>(kTransactionWait.count()));
        mError = driverError(codeForOpenFailure(e.getErrorCode(), true), e);
        return false;
    }
    mWriteFailed = false;
    bool committed = false;
    try {
        committed = work() && !mWriteFailed;
        if (committed)
            mDb->exec(nested ? "RELEASE " + savepoint : std::string("COMMIT"));
    } catch (const SQLite::Exception &e) {
        mError = driverError(codeForOpenFailure(e.getErrorCode(), true), e);
        committed = false;
    } catch (...) {
        mDb->tryExec(nested ? "ROLLBACK TO " + savepoint + "; RELEASE " + savepoint : std::string("ROLLBACK"));
        if (nested)
            --mSavepoints;
        else
            mWrittenInTransaction.clear();
        mWriteFailed = failedBefore;
        mDb->setBusyTimeout(static_cast<int>(kTransactionWait.count()));
        throw;
    }
    if (!committed) {
        mDb->tryExec(nested ? "ROLLBACK TO " + savepoint + "; RELEASE " + savepoint : std::string("ROLLBACK"));
        if (!mError)
            mError = {ErrorCode::DriverError, 0, QStringLiteral("Транзакция отменена: одна из записей не удалась"), {}};
    }
    if (nested)
        --mSavepoints;
    else
        mDb->setBusyTimeout(static_cast<int>(kTransactionWait.count()));
    mWriteFailed = failedBefore;
    if (!nested)
        tellWritten(committed);
    return committed;
}

void Session::noteWritten(const TableDef &def)
{
    if (!mHandlers.written)
        return;
    if (inTransaction())
        mWrittenInTransaction.insert(&def);
    else
        mHandlers.written(def);
}

void Session::tellWritten(bool committed)
{
    const std::set<const TableDef *> written = std::exchange(mWrittenInTransaction, {});
    if (!committed)
        return;
    for (const TableDef *def : written)
        mHandlers.written(*def);
}

} // namespace kovrida
