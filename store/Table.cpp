#include "store/Table.h"

#include "store/KeyRepair.h"
#include "store/TableSql.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <stdexcept>

namespace kovrida {

namespace {

// A walk reads a first small page (a list shows its first screen at once), then pages twice as large.
constexpr int kFirstPage = 64;
constexpr int kLargestPage = 1024;

// Attempts at numbering a new record before the user is asked whether to go on.
constexpr int kNumberingAttempts = 3;

void bindValue(SQLite::Statement &statement, int index, const Record::Value &value)
{
    std::visit([&](const auto &v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>)
            statement.bind(index);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            statement.bind(index, static_cast<std::int64_t>(v));
        else if constexpr (std::is_same_v<T, double>)
            statement.bind(index, v);
        else if constexpr (std::is_same_v<T, QString>)
            statement.bind(index, v.toStdString());
        else
            statement.bind(index, v.constData(), static_cast<int>(v.size()));
    }, value);
}

QString label(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Table::Table(Session &session, const TableDef &def, QString chosenPath)
    : mSession(session), mDef(&def), mChosenPath(std::move(chosenPath)), mRecord(def)
{
}

Table::~Table() = default;

int Table::key(std::string_view name) const
{
    const int index = mDef->keyIndex(name);
    if (index < 0)
        throw std::logic_error("table " + std::string(mDef->label) + " has no key " + std::string(name));
    return index;
}

bool Table::isReadOnly() const
{
    return mFile && mFile->readOnly;
}

bool Table::fail(ErrorCode code, QString explanation)
{
    mError = {code, 0, std::move(explanation), {}};
    return false;
}

bool Table::failWrite(ErrorCode code, QString explanation)
{
    mSession.noteWriteFailed();
    return fail(code, std::move(explanation));
}

bool Table::open()
{
    mOperation = StoreOperation::Open;
    mError = {};
    if (mFile)
        return true;
    mFile = mSession.openTable(*mDef, mChosenPath, mError); // tells the handlers what it meets
    if (!mFile)
        return false;
    mSql = std::make_unique<TableSql>(*mDef, mFile->schema);
    return true;
}

void Table::close()
{
    mFile = nullptr;
    mSql.reset();
    mPage.clear();
    mWalkKey = kNoOrder;
    mLastId = 0;
    mLastRead.reset();
}

bool Table::ready(StoreOperation operation)
{
    mOperation = operation;
    mError = {};
    mBrokenKey = -1;
    if (!mFile)
        return fail(ErrorCode::FileNotOpen);
    return true;
}

bool Table::writable(StoreOperation operation)
{
    if (!ready(operation))
        return failWrite(ErrorCode::FileNotOpen);
    if (mFile->readOnly)
        return failWrite(ErrorCode::AccessDenied, QStringLiteral("Файл открыт только для чтения"));
    if (auto problem = mRecord.validate())
        return failWrite(ErrorCode::BadValue, *problem);
    return true;
}

Table::Row Table::readRow(SQLite::Statement &statement) const
{
    Row row{statement.getColumn(0).getInt64(), Record(*mDef)};
    const auto &fields = mSql->columnFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const SQLite::Column column = statement.getColumn(static_cast<int>(i) + 1);
        const int field = fields[i];
        switch (valueKind(mDef->fields[static_cast<std::size_t>(field)])) {
        case ValueKind::Integer: row.record.setInteger(field, column.getInt64()); break;
        case ValueKind::Real: row.record.setReal(field, column.getDouble()); break;
        case ValueKind::Text: row.record.setText(field, QString::fromUtf8(column.getText(), column.getBytes())); break;
        case ValueKind::Bytes:
            row.record.setBytes(field, QByteArray(static_cast<const char *>(column.getBlob()), column.getBytes()));
            break;
        case ValueKind::None: break;
        }
    }
    return row;
}

void Table::bindKeyValues(SQLite::Statement &statement, int key, int firstParameter, const Record &values) const
{
    int parameter = firstParameter;
    for (int field : mSql->key(key).componentFields())
        bindValue(statement, parameter++, values.value(field));
}

void Table::load(Row row)
{
    mLastId = row.id;
    mRecord = row.record;
    mLastRead = std::move(row.record);
}

bool Table::get(int key)
{
    if (!ready(StoreOperation::Read))
        return false;
    try {
        SQLite::Statement &statement = mSession.statement(mSql->key(key).selectEqual());
        bindKeyValues(statement, key, 1, mRecord);
        statement.bind(static_cast<int>(mDef->keys[static_cast<std::size_t>(key)].components.size()) + 1, std::int64_t{0});
        if (!statement.executeStep())
            return fail(ErrorCode::RecordNotFound);
        load(readRow(statement));
        statement.tryReset();
        return true;
    } catch (const SQLite::Exception &e) {
        mError = {ErrorCode::DriverError, e.getExtendedErrorCode(), QString::fromUtf8(e.what()), {}};
        return false;
    }
}

void Table::set(int key)
{
    mWalkKey = key;
    mPlace = Place::Ends;
    mAnchor.reset();
    mPage.clear();
    mPageSize = kFirstPage;
}

void Table::set()
{
    set(TableSql::kStorageOrder);
}

void Table::setAt(int key)
{
    set(key);
    mPlace = Place::At;
    mAnchor = mRecord;
}

bool Table::next()
{
    return step(false);
}

bool Table::previous()
{
    return step(true);
}

bool Table::step(bool backward)
{
    if (!ready(StoreOperation::Read))
        return false;
    if (mWalkKey == kNoOrder)
        throw std::logic_error("next()/previous() on table " + std::string(mDef->label) + " without set()");
    if (mPage.empty() || mPageBackward != backward) {
        mPage.clear();
        if (!fetch(backward))
            return false;
        if (mPage.empty())
            return fail(ErrorCode::RecordNotFound);
    }
    Row row = std::move(mPage.front());
    mPage.pop_front();
    mPlace = Place::AfterRecord;
    mAnchorId = row.id;
    mAnchor = row.record;
    load(std::move(row));
    return true;
}

bool Table::fetch(bool backward)
{
    Seek seek = Seek::First;
    switch (mPlace) {
    case Place::Ends: seek = backward ? Seek::Last : Seek::First; break;
    case Place::At: seek = backward ? Seek::AtOrBefore : Seek::AtOrAfter; break;
    case Place::AfterRecord: seek = backward ? Seek::Before : Seek::After; break;
    }
    try {
        SQLite::Statement &statement = mSession.statement(mSql->key(mWalkKey).select(seek));
        int parameter = 1;
        if (mAnchor) {
            bindKeyValues(statement, mWalkKey, parameter, *mAnchor);
            parameter += static_cast<int>(mSql->key(mWalkKey).componentFields().size());
        }
        if (mPlace == Place::AfterRecord)
            statement.bind(parameter++, static_cast<std::int64_t>(mAnchorId));
        statement.bind(parameter, mPageSize);
        while (statement.executeStep())
            mPage.push_back(readRow(statement));
        statement.tryReset();
    } catch (const SQLite::Exception &e) {
        mPage.clear();
        mError = {ErrorCode::DriverError, e.getExtendedErrorCode(), QString::fromUtf8(e.what()), {}};
        return false;
    }
    mPageBackward = backward;
    mPageSize = std::min(mPageSize * 2, kLargestPage);
    return true;
}

bool Table::insertRow()
{
    try {
        SQLite::Statement &statement = mSession.statement(mSql->insert());
        int parameter = 1;
        for (int field : mSql->columnFields())
            bindValue(statement, parameter++, mRecord.value(field));
        statement.exec();
        mLastId = mSession.database().getLastInsertRowid();
        mLastRead = mRecord;
        forgetPages();
        return true;
    } catch (const SQLite::Exception &e) {
        if (e.getErrorCode() == SQLITE_CONSTRAINT) {
            findBrokenUniqueKey(0);
            mSession.noteWriteFailed();
            mError = {ErrorCode::DuplicateKey, e.getExtendedErrorCode(), mError.keyDescription, mError.keyDescription};
            return false;
        }
        const ErrorCode code = e.getErrorCode() == SQLITE_BUSY ? ErrorCode::FileLocked : ErrorCode::DriverError;
        mSession.noteWriteFailed();
        mError = {code, e.getExtendedErrorCode(), QString::fromUtf8(e.what()), {}};
        return false;
    }
}

void Table::findBrokenUniqueKey(std::int64_t ownId)
{
    for (std::size_t k = 0; k < mDef->keys.size(); ++k) {
        const KeyDef &key = mDef->keys[k];
        if (!key.has(Unique) || (key.has(Opt) && mRecord.keyIsEmpty(key)))
            continue;
        SQLite::Statement &statement = mSession.statement(mSql->key(static_cast<int>(k)).selectEqual());
        bindKeyValues(statement, static_cast<int>(k), 1, mRecord);
        statement.bind(static_cast<int>(key.components.size()) + 1, static_cast<std::int64_t>(ownId));
        const bool taken = statement.executeStep();
        statement.tryReset();
        if (taken) {
            mBrokenKey = static_cast<int>(k);
            mError.keyDescription = label(key.description);
            mError.driverText = mError.keyDescription;
            return;
        }
    }
}

bool Table::add()
{
    if (!writable(StoreOperation::Add) || !insertRow())
        return false;
    mSession.noteWritten(*mDef);
    return true;
}

std::optional<Record> Table::readById(std::int64_t id)
{
    SQLite::Statement &statement = mSession.statement(mSql->selectById());
    statement.bind(1, static_cast<std::int64_t>(id));
    if (!statement.executeStep())
        return std::nullopt;
    Row row = readRow(statement);
    statement.tryReset();
    return std::move(row.record);
}

bool Table::put()
{
    if (!writable(StoreOperation::Update))
        return false;
    if (mLastId == 0)
        return failWrite(ErrorCode::RecordNotFound, QStringLiteral("Нет прочитанной записи"));
    StoreError failure;
    const bool done = mSession.transaction([&] {
        try {
            // Another workstation may have changed the record since we read it: its change is kept.
            const auto current = readById(mLastId);
            if (!current || !mLastRead || !(*current == *mLastRead)) {
                failure = {ErrorCode::RecordChanged, 0, {}, {}};
                return false;
            }
            SQLite::Statement &statement = mSession.statement(mSql->update());
            int parameter = 1;
            for (int field : mSql->columnFields())
                bindValue(statement, parameter++, mRecord.value(field));
            statement.bind(parameter, static_cast<std::int64_t>(mLastId));
            statement.exec();
            return true;
        } catch (const SQLite::Exception &e) {
            if (e.getErrorCode() == SQLITE_CONSTRAINT) {
                findBrokenUniqueKey(mLastId);
                failure = {ErrorCode::DuplicateKey, 0, mError.driverText, mError.keyDescription};
            } else {
                failure = {ErrorCode::DriverError, e.getExtendedErrorCode(), QString::fromUtf8(e.what()), {}};
            }
            return false;
        }
    });
    if (!done) {
        mSession.noteWriteFailed();
        mError = failure ? failure : mSession.error();
        return false;
    }
    mLastRead = mRecord;
    if (mLastId == mPrimedId)
        mPrimedId = 0;
    forgetPages();
    mSession.noteWritten(*mDef);
    return true;
}

bool Table::erase()
{
    if (!ready(StoreOperation::Delete))
        return false;
    if (mFile->readOnly)
        return failWrite(ErrorCode::AccessDenied, QStringLiteral("Файл открыт только для чтения"));
    if (mLastId == 0)
        return failWrite(ErrorCode::RecordNotFound, QStringLiteral("Нет прочитанной записи"));
    try {
        SQLite::Statement &statement = mSession.statement(mSql->remove());
        statement.bind(1, static_cast<std::int64_t>(mLastId));
        if (statement.exec() == 0)
            return failWrite(ErrorCode::RecordNotFound, QStringLiteral("Запись уже удалена другой рабочей станцией"));
    } catch (const SQLite::Exception &e) {
        mSession.noteWriteFailed();
        mError = {e.getErrorCode() == SQLITE_BUSY ? ErrorCode::FileLocked : ErrorCode::DriverError, e.getExtendedErrorCode(), QString::fromUtf8(e.what()), {}};
        return false;
    }
    if (mLastId == mPrimedId)
        mPrimedId = 0;
    mLastId = 0;
    mLastRead.reset();
    forgetPages();
    mSession.noteWritten(*mDef);
    return true;
}

std::optional<std::int64_t> Table::records()
{
    if (!ready(StoreOperation::Read))
        return std::nullopt;
    try {
        SQLite::Statement &statement = mSession.statement(mSql->count());
        statement.executeStep();
        const std::int64_t count = statement.getColumn(0).getInt64();
        statement.tryReset();
        return count;
    } catch (const SQLite::Exception &e) {
        mError = {ErrorCode::DriverError, e.getExtendedErrorCode(), QString::fromUtf8(e.what()), {}};
        return std::nullopt;
    }
}

bool Table::numberAndAdd()
{
    StoreError failure;
    const bool done = mSession.transaction([&] {
        try {
            for (std::size_t k = 0; k < mDef->keys.size(); ++k) {
                const KeyDef &key = mDef->keys[k];
                if (key.autoNumber < 0)
                    continue;
                const KeySql &sql = mSql->key(static_cast<int>(k));
                SQLite::Statement &statement = mSession.statement(sql.maxInGroup());
                int parameter = 1;
                for (int c = 0; c < key.autoNumber; ++c)
                    bindValue(statement, parameter++, mRecord.value(sql.componentFields()[static_cast<std::size_t>(c)]));
                statement.executeStep();
                const std::int64_t highest = statement.getColumn(0).isNull() ? 0 : statement.getColumn(0).getInt64();
                statement.tryReset();
                mRecord.setInteger(sql.componentFields()[static_cast<std::size_t>(key.autoNumber)], highest + 1);
            }
        } catch (const SQLite::Exception &e) {
            failure = {e.getErrorCode() == SQLITE_BUSY ? ErrorCode::FileLocked : ErrorCode::DriverError, e.getExtendedErrorCode(), QString::fromUtf8(e.what()), {}};
            return false;
        }
        if (!writable(StoreOperation::Add) || !insertRow()) {
            failure = mError;
            return false;
        }
        return true;
    });
    if (!done)
        mError = failure ? failure : mSession.error();
    return done;
}

bool Table::addNumbered()
{
    if (!ready(StoreOperation::Add))
        return false;
    for (;;) {
        for (int attempt = 0; attempt < kNumberingAttempts; ++attempt) {
            if (numberAndAdd()) {
                mPrimedId = mLastId;
                mSession.noteWritten(*mDef);
                return true;
            }
            const bool numberTaken = mError.code == ErrorCode::DuplicateKey && mBrokenKey >= 0 &&
                                     mDef->keys[static_cast<std::size_t>(mBrokenKey)].autoNumber >= 0;
            if (!numberTaken && mError.code != ErrorCode::FileLocked)
                return false; // not a numbering problem: trying again would fail the same way
        }
        const auto &retry = mSession.handlers().retryNumbering;
        if (!retry || !retry(error()))
            return false;
    }
}

bool Table::cancelPrimed()
{
    if (mPrimedId == 0)
        return true;
    mLastId = mPrimedId;
    mLastRead.reset();
    const bool erased = erase();
    mPrimedId = 0;
    return erased;
}

bool Table::rebuildKeys()
{
    if (!ready(StoreOperation::Open))
        return false;
    try {
        mSession.database().exec("REINDEX " + mFile->schema + "." + quoteIdentifier(mDef->innerName));
        return true;
    } catch (const SQLite::Exception &e) {
        if (e.getErrorCode() != SQLITE_CORRUPT || mDef->file == DataFile::Memory)
            return fail(ErrorCode::KeysDamaged, QString::fromUtf8(e.what()));
    }
    const QString path = mDef->file == DataFile::Chosen ? mChosenPath : mSession.paths().filePath(mDef->file);
    if (auto failure = rebuildFileKeys(path))
        return fail(ErrorCode::KeysDamaged, *failure);
    return true;
}

StoreError Table::error() const
{
    StoreError error = mError;
    if (error) {
        error.operation = mOperation;
        error.table = label(mDef->label);
    }
    return error;
}

} // namespace kovrida
