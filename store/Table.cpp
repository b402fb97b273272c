#include "store/Table.h"

#include "store/KeyRepair.h"
#include "store/TableSql.h"

#include "store/Connection.h"

#include <stdexcept>

namespace kovrida {

namespace {

// A walk reads a first small page (a list shows its first screen at once), then pages twice as large.
constexpr int kFirstPage = 64;
constexpr int kLargestPage = 1024;

// Attempts at numbering a new record before the user is asked whether to go on.
constexpr int kNumberingAttempts = 3;

// Binds a field's value, or its sort key where the statement compares by one.
void bindField(Statement &statement, int index, const BoundField &bound, const Record &values)
{
    const Record::Value &value = values.value(bound.field);
    if (!bound.sortKey) {
        statement.bind(index, value);
        return;
    }
    const QString *text = std::get_if<QString>(&value);
    statement.bind(index, russianSortKey(text ? text->toStdString() : std::string(), *bound.sortKey));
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
    mError = {.code = code, .driverText = std::move(explanation)};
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
    mSql = std::make_unique<TableSql>(*mDef, mFile->schema, mFile->connection->dialect());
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

Connection &Table::connection()
{
    return *mFile->connection;
}

Table::Row Table::readRow(const Statement &statement) const
{
    Row row{statement.integer(0), Record(*mDef)};
    const auto &fields = mSql->columnFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int column = static_cast<int>(i) + 1;
        const int field = fields[i];
        switch (valueKind(mDef->fields[static_cast<std::size_t>(field)])) {
        case ValueKind::Integer: row.record.setInteger(field, statement.integer(column)); break;
        case ValueKind::Real: row.record.setReal(field, statement.real(column)); break;
        case ValueKind::Text: row.record.setText(field, statement.text(column)); break;
        case ValueKind::Bytes: row.record.setBytes(field, statement.bytes(column)); break;
        case ValueKind::None: break;
        }
    }
    return row;
}

void Table::bindKeyValues(Statement &statement, int key, int firstParameter, const Record &values) const
{
    int parameter = firstParameter;
    for (const BoundField &component : mSql->key(key).components())
        bindField(statement, parameter++, component, values);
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
        StatementUse statement = connection().statement(mSql->key(key).selectEqual());
        bindKeyValues(*statement, key, 1, mRecord);
        statement->bind(static_cast<int>(mDef->keys[static_cast<std::size_t>(key)].components.size()) + 1, std::int64_t{0});
        if (!statement->step())
            return fail(ErrorCode::RecordNotFound);
        load(readRow(*statement));
        return true;
    } catch (const DriverFailure &e) {
        mError = storeErrorOf(e);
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
        StatementUse statement = connection().statement(mSql->key(mWalkKey).select(seek));
        int parameter = 1;
        if (mAnchor) {
            bindKeyValues(*statement, mWalkKey, parameter, *mAnchor);
            parameter += static_cast<int>(mSql->key(mWalkKey).componentFields().size());
        }
        if (mPlace == Place::AfterRecord)
            statement->bind(parameter++, static_cast<std::int64_t>(mAnchorId));
        statement->bind(parameter, std::int64_t{mPageSize});
        while (statement->step())
            mPage.push_back(readRow(*statement));
    } catch (const DriverFailure &e) {
        mPage.clear();
        mError = storeErrorOf(e);
        return false;
    }
    mPageBackward = backward;
    mPageSize = std::min(mPageSize * 2, kLargestPage);
    return true;
}

bool Table::insertRow()
{
    try {
        StatementUse statement = connection().statement(mSql->insert());
        bindWritten(*statement);
        statement->step();
        mLastId = statement->integer(0);
        mLastRead = mRecord;
        forgetPages();
        return true;
    } catch (const DriverFailure &e) {
        mSession.noteWriteFailed();
        if (e.kind == DriverFailure::Kind::Constraint) {
            findBrokenUniqueKey(0);
            mError = {.code = ErrorCode::DuplicateKey, .driverCode = e.code, .driverText = mError.keyDescription, .keyDescription = mError.keyDescription};
            return false;
        }
        mError = storeErrorOf(e);
        return false;
    }
}

void Table::findBrokenUniqueKey(std::int64_t ownId)
{
    for (std::size_t k = 0; k < mDef->keys.size(); ++k) {
        const KeyDef &key = mDef->keys[k];
        if (!key.has(Unique) || (key.has(Opt) && mRecord.keyIsEmpty(key)))
            continue;
        StatementUse statement = connection().statement(mSql->key(static_cast<int>(k)).selectEqual());
        bindKeyValues(*statement, static_cast<int>(k), 1, mRecord);
        statement->bind(static_cast<int>(key.components.size()) + 1, ownId);
        const bool taken = statement->step();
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
    StatementUse statement = connection().statement(mSql->selectById());
    statement->bind(1, id);
    if (!statement->step())
        return std::nullopt;
    return readRow(*statement).record;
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
                failure = {.code = ErrorCode::RecordChanged};
                return false;
            }
            StatementUse statement = connection().statement(mSql->update());
            const int parameter = bindWritten(*statement);
            statement->bind(parameter, mLastId);
            statement->run();
            return true;
        } catch (const DriverFailure &e) {
            if (e.kind == DriverFailure::Kind::Constraint) {
                findBrokenUniqueKey(mLastId);
                failure = {.code = ErrorCode::DuplicateKey, .driverText = mError.driverText, .keyDescription = mError.keyDescription};
            } else {
                failure = storeErrorOf(e);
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
        StatementUse statement = connection().statement(mSql->remove());
        statement->bind(1, mLastId);
        if (statement->run() == 0)
            return failWrite(ErrorCode::RecordNotFound, QStringLiteral("Запись уже удалена другой рабочей станцией"));
    } catch (const DriverFailure &e) {
        mSession.noteWriteFailed();
        mError = storeErrorOf(e);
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
        StatementUse statement = connection().statement(mSql->count());
        statement->step();
        return statement->integer(0);
    } catch (const DriverFailure &e) {
        mError = storeErrorOf(e);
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
                connection().lockNumbering(mFile->schema + "." + std::string(mDef->innerName) + "." + std::string(key.name));
                StatementUse statement = connection().statement(sql.maxInGroup());
                for (int c = 0; c < key.autoNumber; ++c)
                    bindField(*statement, c + 1, sql.components()[static_cast<std::size_t>(c)], mRecord);
                statement->step();
                const std::int64_t highest = statement->isNull(0) ? 0 : statement->integer(0);
                mRecord.setInteger(sql.componentFields()[static_cast<std::size_t>(key.autoNumber)], highest + 1);
            }
        } catch (const DriverFailure &e) {
            failure = storeErrorOf(e);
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
        connection().execute(mSql->rebuildKeys());
        return true;
    } catch (const DriverFailure &e) {
        if (e.kind != DriverFailure::Kind::Corrupt || mDef->file == DataFile::Memory || connection().dialect() != SqlDialect::Sqlite)
            return fail(ErrorCode::KeysDamaged, e.text);
    }
    const QString path = mDef->file == DataFile::Chosen ? mChosenPath : mSession.paths().filePath(mDef->file);
    if (auto failure = rebuildFileKeys(path))
        return fail(ErrorCode::KeysDamaged, *failure);
    return true;
}

int Table::bindWritten(Statement &statement) const
{
    int parameter = 1;
    for (const BoundField &bound : mSql->written())
        bindField(statement, parameter++, bound, mRecord);
    return parameter;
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
