/*
 * Runs the store's SQL on a PostgreSQL server through libpq. SQL written with SQLite's "?" and
 * "?N" parameters is rewritten to "$N" and prepared once per text, and each ServerStatement keeps
 * its bound values as text or binary. Results always come back in binary form and are decoded from
 * big-endian bytes by column type. Server errors become DriverFailure, with a kind taken from the
 * SQLSTATE. A failed open is sorted into unreachable, refused or missing database by probing the
 * server again, not by reading its message.
 */
#include "store/ServerConnection.h"

#include <libpq-fe.h>

#include <QUrl>
#include <QUrlQuery>

#include <cstring>
#include <utility>
#include <vector>

namespace kovrida {

namespace {

// The server's type numbers of the columns the store reads (pg_type.oid).
constexpr Oid kBoolType = 16;
constexpr Oid kBytesType = 17;
constexpr Oid kInt8Type = 20;
constexpr Oid kInt2Type = 21;
constexpr Oid kInt4Type = 23;
constexpr Oid kFloat8Type = 701;

// libpq format codes, used per parameter when binding and for the whole result in PQexecPrepared.
constexpr int kTextFormat = 0;
constexpr int kBinaryFormat = 1;
constexpr int kDoubleDigits = 17; // enough to read the same double back
constexpr const char *kConnectTimeoutSeconds = "10";
// A write inside a transaction runs under a savepoint, so its failure leaves the transaction usable.
constexpr const char *kSetWriteSavepoint = "SAVEPOINT kovrida_write";
// Rolling back to the savepoint clears the error state the failed write left. Releasing it
// afterwards keeps savepoints from piling up, so the same name can be set again by the next write.
constexpr const char *kUndoWriteSavepoint = "ROLLBACK TO SAVEPOINT kovrida_write; RELEASE SAVEPOINT kovrida_write";
constexpr const char *kReleaseWriteSavepoint = "RELEASE SAVEPOINT kovrida_write";

// The SQLSTATEs the store acts on.
constexpr std::string_view kUniqueViolation = "23505";
constexpr std::string_view kLockNotAvailable = "55P03";
constexpr std::string_view kDeadlock = "40P01";
constexpr std::string_view kSerializationFailure = "40001";
constexpr std::string_view kInsufficientPrivilege = "42501";
constexpr std::string_view kDataCorruptedClass = "XX";

// Maps an SQLSTATE to the kinds the store acts on. Any state of class "XX" (for example "XX001")
// counts as corrupt data. An empty state, used when no result exists, falls through to Other.
DriverFailure::Kind kindOf(std::string_view state)
{
    if (state == kUniqueViolation)
        return DriverFailure::Kind::Constraint;
    if (state == kLockNotAvailable || state == kDeadlock || state == kSerializationFailure)
        return DriverFailure::Kind::Busy;
    if (state == kInsufficientPrivilege)
        return DriverFailure::Kind::Denied;
    if (state.substr(0, 2) == kDataCorruptedClass)
        return DriverFailure::Kind::Corrupt;
    return DriverFailure::Kind::Other;
}

// With no result there is no SQLSTATE, and the text is the connection's last error. When the
// result's own message is empty, the connection's message is used instead. A unique violation
// reads as "23505: <server message>" with kind Constraint.
DriverFailure failureOf(PGconn *connection, const PGresult *result)
{
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    QString text = QString::fromUtf8(message && *message ? message : PQerrorMessage(connection)).trimmed();
    if (state)
        text = QString::fromLatin1(state) + QStringLiteral(": ") + text;
    return {kindOf(state ? state : ""), 0, text};
}

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Throws DriverFailure unless the result is a success.
Result checked(PGconn *connection, PGresult *raw)
{
    // The result is owned at once, so it is cleared on every path, including the throw. A null
    // result (libpq out of memory) is treated as a fatal error.
    Result result(raw, &PQclear);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw failureOf(connection, result.get());
    return result;
}

// "?" and "?N" become "$N", as SQLite numbers them: a bare "?" is one more than the largest number
// before it. Quoted names and strings are passed over.
std::string serverParameters(const std::string &sql, int &count)
{
    std::string out;
    count = 0;
    char quote = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (quote) {
            out += c;
            quote = c == quote ? 0 : quote;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            out += c;
            continue;
        }
        if (c != '?') {
            out += c;
            continue;
        }
        std::size_t end = i + 1;
        while (end < sql.size() && sql[end] >= '0' && sql[end] <= '9')
            ++end;
        // For "a = ? AND b = ?3 AND c = ?", the first "?" becomes $1 (count 1), "?3" becomes $3
        // (count 3), and the last "?" becomes $4. The count returned is 4, the number of
        // parameters prepared. A doubled quote inside a string closes and reopens the quote, so it
        // is copied unchanged.
        const int number = end > i + 1 ? std::stoi(sql.substr(i + 1, end - i - 1)) : count + 1;
        count = std::max(count, number);
        out += "$" + std::to_string(number);
        // Skips the digits just read; the loop's ++i then moves past them.
        i = end - 1;
    }
    return out;
}

// A number for a name, the same in every process (the server's advisory locks are numbered).
std::int64_t lockNumber(std::string_view name)
{
    // FNV-1a over the bytes of the name. Equal names give equal numbers in every client, so they
    // meet on the same advisory lock. The unsigned hash is reinterpreted as the signed bigint the
    // lock function takes.
    constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
    constexpr std::uint64_t kFnvPrime = 1099511628211ull;
    std::uint64_t hash = kFnvOffset;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
    return static_cast<std::int64_t>(hash);
}

bool startsWithWrite(const std::string &sql)
{
    // Only text that begins exactly with upper-case INSERT, UPDATE or DELETE counts as a write and
    // gets a savepoint. Anything else, including leading blanks or lower case, runs unguarded.
    return sql.rfind("INSERT", 0) == 0 || sql.rfind("UPDATE", 0) == 0 || sql.rfind("DELETE", 0) == 0;
}

template <typename T>
T bigEndian(const char *bytes)
{
    // Gathers the first sizeof(T) bytes, most significant first, then copies the bits into T
    // through an unsigned type of the same width. A negative int2 or a float8 therefore keeps its
    // bit pattern instead of being converted by value.
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    T result;
    if constexpr (sizeof(T) == sizeof(std::uint64_t)) {
        std::memcpy(&result, &value, sizeof(T));
    } else {
        using Narrow = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>;
        const auto narrow = static_cast<Narrow>(value);
        std::memcpy(&result, &narrow, sizeof(T));
    }
    return result;
}

class ServerStatement final : public Statement {
public:
    ServerStatement(ServerConnection &connection, std::string name, const std::string &sql)
        : mConnection(connection), mName(std::move(name)), mWrites(startsWithWrite(sql))
    {
        int count = 0;
        const std::string text = serverParameters(sql, count);
        // Prepares under this connection's unique name and throws if the server refuses the SQL.
        // Every parameter starts as SQL NULL in text format until bound.
        checked(connection.handle(), PQprepare(connection.handle(), mName.c_str(), text.c_str(), count, nullptr));
        mValues.resize(static_cast<std::size_t>(count));
        mFormats.assign(static_cast<std::size_t>(count), kTextFormat);
    }

    void bind(int parameter, const Record::Value &value) override
    {
        // Parameters are numbered from 1, as in SQLite. Each bind sets the format back to text, so
        // only a byte-array value is sent as binary.
        const auto index = static_cast<std::size_t>(parameter - 1);
        mFormats[index] = kTextFormat;
        std::visit([&](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                mValues[index].reset();
            else if constexpr (std::is_same_v<T, std::int64_t>)
                mValues[index] = QByteArray::number(static_cast<qlonglong>(v));
            else if constexpr (std::is_same_v<T, double>)
                mValues[index] = QByteArray::number(v, 'g', kDoubleDigits);
            else if constexpr (std::is_same_v<T, QString>)
                mValues[index] = v.toUtf8();
            else {
                mValues[index] = v;
                mFormats[index] = kBinaryFormat;
            }
        }, value);
    }

    bool step() override
    {
        // The first step after construction or reset runs the statement and stands on row 0. Later
        // steps only move through the rows already fetched; it returns false once past the last
        // row or when there are none.
        if (!mResult) {
            execute();
            mRow = 0;
        } else {
            ++mRow;
        }
        return mRow < PQntuples(mResult.get());
    }

    int run() override
    {
        execute();
        // PQcmdTuples gives the affected row count as text, or an empty string for commands that
        // report none; atoi turns that into 0.
        return std::atoi(PQcmdTuples(mResult.get()));
    }

    bool isNull(int column) const override { return PQgetisnull(mResult.get(), mRow, column) == 1; }

    std::int64_t integer(int column) const override
    {
        const char *value = PQgetvalue(mResult.get(), mRow, column);
        // Values are decoded by the column's server type, since the result is binary. A bool is
        // one byte, 0 or 1. Any other type reads as 0.
        switch (PQftype(mResult.get(), column)) {
        case kInt8Type: return bigEndian<std::int64_t>(value);
        case kInt4Type: return bigEndian<std::int32_t>(value);
        case kInt2Type: return bigEndian<std::int16_t>(value);
        case kBoolType: return *value != 0;
        default: return 0;
        }
    }

    double real(int column) const override
    {
        // A non-float8 column is read as an integer and widened, so int and bool columns also
        // serve as reals.
        if (PQftype(mResult.get(), column) != kFloat8Type)
            return static_cast<double>(integer(column));
        return bigEndian<double>(PQgetvalue(mResult.get(), mRow, column));
    }

    QString text(int column) const override
    {
        return QString::fromUtf8(PQgetvalue(mResult.get(), mRow, column), PQgetlength(mResult.get(), mRow, column));
    }

    QByteArray bytes(int column) const override
    {
        return QByteArray(PQgetvalue(mResult.get(), mRow, column), PQgetlength(mResult.get(), mRow, column));
    }

    void reset() noexcept override
    {
        // Drops the result so the next step executes again, and unbinds every parameter back to
        // NULL.
        mResult.reset();
        for (auto &value : mValues)
            value.reset();
    }

private:
    void execute()
    {
        std::vector<const char *> values;
        std::vector<int> lengths;
        for (const auto &value : mValues) {
            values.push_back(value ? value->constData() : nullptr);
            lengths.push_back(value ? static_cast<int>(value->size()) : 0);
        }
        PGconn *connection = mConnection.handle();
        // Only a write inside an open transaction gets its own savepoint. Outside a transaction
        // the statement is its own transaction, and a failure undoes nothing else.
        const bool guarded = mWrites && mConnection.inTransaction();
        if (guarded)
            mConnection.execute(kSetWriteSavepoint);
        // The final kBinaryFormat asks for every result column in binary, which the getters above
        // expect. The value pointers refer into mValues, which stays unchanged until this call
        // returns.
        PGresult *raw = PQexecPrepared(connection, mName.c_str(), static_cast<int>(values.size()), values.data(), lengths.data(),
                                       mFormats.data(), kBinaryFormat);
        try {
            mResult = checked(connection, raw);
        } catch (const DriverFailure &) {
            if (guarded)
                mConnection.execute(kUndoWriteSavepoint);
            throw;
        }
        if (guarded)
            mConnection.execute(kReleaseWriteSavepoint);
    }

    ServerConnection &mConnection;
    std::string mName;
    bool mWrites;
    std::vector<std::optional<QByteArray>> mValues;
    std::vector<int> mFormats;
    Result mResult{nullptr, &PQclear};
    int mRow = 0;
};

// An empty host or one starting with "/" means libpq connects over a Unix-domain socket.
bool isThisComputer(const std::string &host)
{
    return host.empty() || host.front() == '/' || host == "localhost" || host == "127.0.0.1" || host == "::1";
}

using ConnectionOptions = std::map<std::string, std::string>;

// The options as libpq takes them: two lists ending in a null, pointing into `options`.
struct ConnectionParameters {
    // The pointers refer into the strings of `options`, so the map must outlive these lists and
    // stay unmodified while they are in use.
    explicit ConnectionParameters(const ConnectionOptions &options)
    {
        for (const auto &[keyword, value] : options) {
            keywords.push_back(keyword.c_str());
            values.push_back(value.c_str());
        }
        keywords.push_back(nullptr);
        values.push_back(nullptr);
    }

    std::vector<const char *> keywords;
    std::vector<const char *> values;
};

PGconn *connectWith(const ConnectionOptions &options)
{
    const ConnectionParameters parameters(options);
    // The final 0 tells libpq not to expand a "dbname" value as a connection string of its own.
    return PQconnectdbParams(parameters.keywords.data(), parameters.values.data(), 0);
}

// Whether the same user gets into a database every cluster has: the server then knows the user and
// the password, and it was the database named that let nobody in.
bool entersMaintenanceDatabase(ConnectionOptions options)
{
    // `options` is a copy, so changing dbname here leaves the caller's options alone. A
    // maintenance database that is already the one named is skipped, since it just failed.
    for (const char *database : {"postgres", "template1"}) {
        if (options["dbname"] == database)
            continue;
        options["dbname"] = database;
        PGconn *probe = connectWith(options);
        const bool entered = probe && PQstatus(probe) == CONNECTION_OK;
        PQfinish(probe);
        if (entered)
            return true;
    }
    return false;
}

// Why the server let nobody in, told by what it does rather than by the words of its message, which
// come in the server's own language: no answer at all, a password it asked for and did not get, or
// the user let into another database (so it is the one named that is missing).
ErrorCode openingFailure(const ConnectionOptions &options, PGconn *failed)
{
    // Checks run from cheapest to dearest. A password asked for and missing means refused. No ping
    // answer means unreachable. Otherwise a maintenance database is tried, and if the user gets
    // in, it is the named database that is missing.
    if (failed && PQconnectionNeedsPassword(failed))
        return ErrorCode::AuthenticationRefused;
    const ConnectionParameters parameters(options);
    if (PQpingParams(parameters.keywords.data(), parameters.values.data(), 0) != PQPING_OK)
        return ErrorCode::ServerUnreachable;
    return entersMaintenanceDatabase(options) ? ErrorCode::DatabaseMissing : ErrorCode::AuthenticationRefused;
}

} // namespace

std::map<std::string, std::string> serverConnectionOptions(const QString &url, QString *problem)
{
    ConnectionOptions options;
    char *error = nullptr;
    // PQconninfoParse accepts both a URL and keyword=value text. Unset and empty entries are
    // dropped, so the map holds only what the text gave.
    PQconninfoOption *parsed = PQconninfoParse(url.toUtf8().constData(), &error);
    if (!parsed) {
        if (problem)
            *problem = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("Не удалось прочитать адрес сервера");
        PQfreemem(error);
        return options;
    }
    for (PQconninfoOption *option = parsed; option->keyword; ++option)
        if (option->val && *option->val)
            options[option->keyword] = option->val;
    PQconninfoFree(parsed);
    // An explicit sslmode in the URL always wins. Otherwise a host such as "db.example" gets
    // sslmode=require, while a socket or loopback host does not.
    if (!options.count("sslmode") && !isThisComputer(options.count("host") ? options["host"] : std::string()))
        options["sslmode"] = "require";
    options.try_emplace("connect_timeout", kConnectTimeoutSeconds);
    // Set unconditionally, so the server always sends and receives UTF-8, which text() and bind()
    // assume.
    options["client_encoding"] = "UTF8";
    options.try_emplace("application_name", "kovrida");
    return options;
}

QString serverUrlWithoutPassword(const QString &url)
{
    QUrl parsed(url);
    // Text that QUrl cannot read, or that has no scheme (a keyword=value string), is returned as
    // given. The password is removed both from the user part and from any "password" query item.
    if (!parsed.isValid() || parsed.scheme().isEmpty())
        return url;
    parsed.setPassword(QString());
    QUrlQuery query(parsed);
    query.removeAllQueryItems(QStringLiteral("password"));
    parsed.setQuery(query);
    return parsed.toString();
}

ServerConnection::ServerConnection(pg_conn *connection, std::chrono::milliseconds ordinaryWait)
    : mConnection(connection), mOrdinaryWait(ordinaryWait)
{
}

ServerConnection::~ServerConnection()
{
    // The prepared statements are destroyed while the handle they refer to is still open.
    mStatements.clear();
    PQfinish(mConnection);
}

std::unique_ptr<ServerConnection> ServerConnection::open(const QString &url, const QString &password, std::chrono::milliseconds ordinaryWait,
                                                         StoreError &error)
{
    QString problem;
    auto options = serverConnectionOptions(url, &problem);
    // An empty map only comes from a connection string that could not be parsed.
    if (options.empty()) {
        error = {.code = ErrorCode::ServerUnreachable, .driverText = problem};
        return nullptr;
    }
    // try_emplace keeps a password the URL already gives; the argument only fills in when the URL
    // has none.
    if (!password.isEmpty())
        options.try_emplace("password", password.toStdString());
    PGconn *raw = connectWith(options);
    if (!raw || PQstatus(raw) != CONNECTION_OK) {
        const QString message = raw ? QString::fromUtf8(PQerrorMessage(raw)).trimmed() : QStringLiteral("out of memory");
        error = {.code = openingFailure(options, raw), .driverText = message};
        PQfinish(raw);
        return nullptr;
    }
    // The server's notices ("already exists, skipping") are no concern of the user's.
    PQsetNoticeProcessor(raw, [](void *, const char *) {}, nullptr);
    std::unique_ptr<ServerConnection> connection(new ServerConnection(raw, ordinaryWait));
    try {
        // Sets the session-wide lock_timeout. begin() overrides it per transaction with SET LOCAL,
        // and it comes back at each transaction's end. If the returned pointer is null, the
        // connection just made is closed on return.
        connection->setLockWait(ordinaryWait, false);
    } catch (const DriverFailure &failure) {
        error = {.code = ErrorCode::ServerUnreachable, .driverText = failure.text};
        return nullptr;
    }
    return connection;
}

Statement &ServerConnection::prepared(const std::string &sql)
{
    // The lookup inserts an empty entry first, so the size already counts the new one: the first
    // statement is named "s1". A statement that fails to prepare is removed again, so a later call
    // retries it.
    auto &cached = mStatements[sql];
    if (!cached) {
        try {
            cached = std::make_unique<ServerStatement>(*this, "s" + std::to_string(mStatements.size()), sql);
        } catch (const DriverFailure &) {
            mStatements.erase(sql);
            throw;
        }
    }
    return *cached;
}

void ServerConnection::execute(const std::string &sql)
{
    checked(mConnection, PQexec(mConnection, sql.c_str()));
}

bool ServerConnection::inTransaction() const
{
    const PGTransactionStatusType status = PQtransactionStatus(mConnection);
    // A failed transaction that has not yet been rolled back, or a command still running, also
    // counts as inside a transaction.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void ServerConnection::setLockWait(std::chrono::milliseconds wait, bool local)
{
    // lock_timeout is given as a bare number, which the server reads as milliseconds: 5000 ms
    // becomes "SET LOCAL lock_timeout = 5000". With LOCAL the setting lasts only until the
    // transaction ends.
    execute(std::string(local ? "SET LOCAL" : "SET") + " lock_timeout = " + std::to_string(wait.count()));
}

void ServerConnection::begin(std::chrono::milliseconds wait)
{
    execute("BEGIN");
    try {
        setLockWait(wait, true);
    } catch (const DriverFailure &) {
        // Without this rollback, a failed SET would leave the transaction open and aborted.
        rollback();
        throw;
    }
}

void ServerConnection::commit()
{
    Result result = checked(mConnection, PQexec(mConnection, "COMMIT"));
    // A transaction an error ended cannot commit: the server says ROLLBACK instead.
    if (std::strcmp(PQcmdStatus(result.get()), "ROLLBACK") == 0)
        throw DriverFailure(DriverFailure::Kind::Other, 0, QStringLiteral("Транзакция отменена сервером"));
}

void ServerConnection::rollback() noexcept
{
    // The result is discarded, so a rollback that fails, or has no transaction to end, throws
    // nothing.
    PQclear(PQexec(mConnection, "ROLLBACK"));
}

void ServerConnection::lockNumbering(const std::string &qualifiedKey)
{
    // The transaction-scoped advisory lock is held until commit or rollback. Every client
    // numbering under the same key waits its turn.
    execute("SELECT pg_advisory_xact_lock(" + std::to_string(lockNumber(qualifiedKey)) + ")");
}

void ServerConnection::prepareSchema(const std::string &schema)
{
    // The lock keyed on "schema <name>" makes clients that create the same schema at once take
    // turns. Each then sees the schema as existing instead of colliding.
    execute("SELECT pg_advisory_xact_lock(" + std::to_string(lockNumber("schema " + schema)) + ")");
    execute("CREATE SCHEMA IF NOT EXISTS " + schema);
}

} // namespace kovrida
