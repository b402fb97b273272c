#pragma once

#include "store/Connection.h"
#include "store/StoreError.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

struct pg_conn;

namespace kovrida {

// A connection to a PostgreSQL server over libpq. Statements are written with SQLite's parameters
// ("?" and "?N") and turned into the server's ("$N") once, when prepared. A transaction waits for
// locks at most the time it is given (lock_timeout); numbering takes a lock of the key for the rest
// of the transaction. A write inside a transaction runs under a savepoint of its own, so that a
// refused write (a duplicate key) leaves the transaction usable, as it does in SQLite.
class ServerConnection final : public Connection {
public:
    ~ServerConnection() override;

    // Connects to the server named by a URL ("postgresql://user@host:port/database"). The password
    // is the URL's own, else `password` when not empty, else one from ~/.pgpass; a host that is not
    // this computer is reached over TLS unless the URL says otherwise. On failure returns nullptr and
    // says why in `error` (ServerUnreachable, AuthenticationRefused, DatabaseMissing), told apart by
    // what the server does, whatever the language of its messages.
    static std::unique_ptr<ServerConnection> open(const QString &url, const QString &password, std::chrono::milliseconds ordinaryWait,
                                                  StoreError &error);

    SqlDialect dialect() const override { return SqlDialect::PostgreSql; }
    void execute(const std::string &sql) override;
    bool inTransaction() const override;
    void begin(std::chrono::milliseconds wait) override;
    void commit() override;
    void rollback() noexcept override;
    void lockNumbering(const std::string &qualifiedKey) override;
    void prepareSchema(const std::string &schema) override;

    pg_conn *handle() const { return mConnection; }

protected:
    Statement &prepared(const std::string &sql) override;

private:
    ServerConnection(pg_conn *connection, std::chrono::milliseconds ordinaryWait);
    void setLockWait(std::chrono::milliseconds wait, bool local);

    pg_conn *mConnection;
    std::chrono::milliseconds mOrdinaryWait;
    std::map<std::string, std::unique_ptr<Statement>> mStatements;
};

// The conninfo keywords and values libpq is given for a URL: TLS required for a host that is not this
// computer when the URL names no sslmode. Empty keywords when the URL cannot be read.
std::map<std::string, std::string> serverConnectionOptions(const QString &url, QString *problem = nullptr);

// The URL without its password, as it may be shown and kept in settings.
QString serverUrlWithoutPassword(const QString &url);

} // namespace kovrida
