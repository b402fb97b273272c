#pragma once

#include "store/Connection.h"

#include <map>
#include <memory>

namespace SQLite {
class Database;
class Exception;
class Statement;
} // namespace SQLite

namespace kovrida {

// A connection over SQLite files. A transaction takes the write lock at once (BEGIN IMMEDIATE), so
// numbering needs no lock of its own; outside a transaction a statement waits `ordinaryWait` for
// other workstations.
class SqliteConnection final : public Connection {
public:
    SqliteConnection(std::unique_ptr<SQLite::Database> database, std::chrono::milliseconds ordinaryWait);
    ~SqliteConnection() override;

    SQLite::Database &database() { return *mDatabase; }
    // Forgets the statements whose text holds `fragment` (those over a file let go of).
    void forgetStatements(const std::string &fragment);

    SqlDialect dialect() const override { return SqlDialect::Sqlite; }
    void execute(const std::string &sql) override;
    bool inTransaction() const override;
    void begin(std::chrono::milliseconds wait) override;
    void commit() override;
    void rollback() noexcept override;
    void lockNumbering(const std::string &) override {}
    void prepareSchema(const std::string &) override {}

protected:
    Statement &prepared(const std::string &sql) override;

private:
    std::unique_ptr<SQLite::Database> mDatabase;
    std::chrono::milliseconds mOrdinaryWait;
    std::map<std::string, std::unique_ptr<Statement>> mStatements;
};

// The failure in the store's terms.
DriverFailure sqliteFailure(const SQLite::Exception &e);

} // namespace kovrida
