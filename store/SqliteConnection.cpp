#include "store/SqliteConnection.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <utility>

namespace kovrida {

namespace {

DriverFailure::Kind kindOf(int primaryCode)
{
    switch (primaryCode) {
    case SQLITE_CONSTRAINT: return DriverFailure::Kind::Constraint;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DriverFailure::Kind::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return DriverFailure::Kind::Corrupt;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_READONLY: return DriverFailure::Kind::Denied;
    default: return DriverFailure::Kind::Other;
    }
}

class SqliteStatement final : public Statement {
public:
    SqliteStatement(SQLite::Database &database, const std::string &sql) : mStatement(database, sql) {}

    void bind(int parameter, const Record::Value &value) override
    {
        std::visit([&](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                mStatement.bind(parameter);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                mStatement.bind(parameter, static_cast<std::int64_t>(v));
            else if constexpr (std::is_same_v<T, double>)
                mStatement.bind(parameter, v);
            else if constexpr (std::is_same_v<T, QString>)
                mStatement.bind(parameter, v.toStdString());
            else
                mStatement.bind(parameter, v.constData(), static_cast<int>(v.size()));
        }, value);
    }

    bool step() override
    {
        try {
            return mStatement.executeStep();
        } catch (const SQLite::Exception &e) {
            throw sqliteFailure(e);
        }
    }

    int run() override
    {
        try {
            return mStatement.exec();
        } catch (const SQLite::Exception &e) {
            throw sqliteFailure(e);
        }
    }

    bool isNull(int column) const override { return mStatement.isColumnNull(column); }
    std::int64_t integer(int column) const override { return mStatement.getColumn(column).getInt64(); }
    double real(int column) const override { return mStatement.getColumn(column).getDouble(); }

    QString text(int column) const override
    {
        const SQLite::Column value = mStatement.getColumn(column);
        return QString::fromUtf8(value.getText(), value.getBytes());
    }

    QByteArray bytes(int column) const override
    {
        const SQLite::Column value = mStatement.getColumn(column);
        return QByteArray(static_cast<const char *>(value.getBlob()), value.getBytes());
    }

    void reset() noexcept override
    {
        mStatement.tryReset();
        mStatement.clearBindings();
    }

private:
    SQLite::Statement mStatement;
};

} // namespace

DriverFailure sqliteFailure(const SQLite::Exception &e)
{
    return {kindOf(e.getErrorCode()), e.getExtendedErrorCode(), QString::fromUtf8(e.getErrorStr()) + QStringLiteral(": ") + QString::fromUtf8(e.what())};
}

SqliteConnection::SqliteConnection(std::unique_ptr<SQLite::Database> database, std::chrono::milliseconds ordinaryWait)
    : mDatabase(std::move(database)), mOrdinaryWait(ordinaryWait)
{
    mDatabase->setBusyTimeout(static_cast<int>(mOrdinaryWait.count()));
}

SqliteConnection::~SqliteConnection()
{
    mStatements.clear(); // before the database they belong to
}

void SqliteConnection::forgetStatements(const std::string &fragment)
{
    std::erase_if(mStatements, [&](const auto &entry) { return entry.first.find(fragment) != std::string::npos; });
}

Statement &SqliteConnection::prepared(const std::string &sql)
{
    auto &cached = mStatements[sql];
    if (!cached) {
        try {
            cached = std::make_unique<SqliteStatement>(*mDatabase, sql);
        } catch (const SQLite::Exception &e) {
            mStatements.erase(sql);
            throw sqliteFailure(e);
        }
    }
    return *cached;
}

void SqliteConnection::execute(const std::string &sql)
{
    try {
        mDatabase->exec(sql);
    } catch (const SQLite::Exception &e) {
        throw sqliteFailure(e);
    }
}

bool SqliteConnection::inTransaction() const
{
    return sqlite3_get_autocommit(mDatabase->getHandle()) == 0;
}

void SqliteConnection::begin(std::chrono::milliseconds wait)
{
    mDatabase->setBusyTimeout(static_cast<int>(wait.count()));
    try {
        mDatabase->exec("BEGIN IMMEDIATE");
    } catch (const SQLite::Exception &e) {
        mDatabase->setBusyTimeout(static_cast<int>(mOrdinaryWait.count()));
        throw sqliteFailure(e);
    }
}

void SqliteConnection::commit()
{
    execute("COMMIT");
    mDatabase->setBusyTimeout(static_cast<int>(mOrdinaryWait.count()));
}

void SqliteConnection::rollback() noexcept
{
    mDatabase->tryExec("ROLLBACK");
    mDatabase->setBusyTimeout(static_cast<int>(mOrdinaryWait.count()));
}

} // namespace kovrida
