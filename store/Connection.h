#pragma once

#include "store/Record.h"
#include "store/SqlDialect.h"
#include "store/StoreError.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <exception>
#include <string>

namespace kovrida {

// What a storage engine refused, in the terms the store acts on.
struct DriverFailure : std::exception {
    enum class Kind {
        Constraint, // a unique key would be broken
        Busy,       // another workstation held a lock longer than we wait
        Corrupt,    // the engine found its own structures damaged
        Denied,     // the data cannot be written (or read) by us
        Other,
    };
    Kind kind = Kind::Other;
    int code = 0;  // the engine's own code
    QString text;  // the engine's own explanation

    DriverFailure(Kind failureKind, int engineCode, QString engineText) : kind(failureKind), code(engineCode), text(std::move(engineText)) {}
    const char *what() const noexcept override { return "storage engine failure"; }
};

// The error a caller sees of a failure: locks held too long, data we may not write, or the engine's.
StoreError storeErrorOf(const DriverFailure &failure);

// One prepared statement of a connection. Parameters count from 1, columns from 0. step() runs the
// statement the first time and then moves to each row of its result in turn; run() runs a statement
// that returns no rows and says how many records it changed. Failures throw DriverFailure.
class Statement {
public:
    virtual ~Statement() = default;
    virtual void bind(int parameter, const Record::Value &value) = 0; // std::monostate binds NULL
    virtual bool step() = 0;
    virtual int run() = 0;
    virtual bool isNull(int column) const = 0;
    virtual std::int64_t integer(int column) const = 0;
    virtual double real(int column) const = 0;
    virtual QString text(int column) const = 0;
    virtual QByteArray bytes(int column) const = 0;
    // Ends a run, read to its end or not, and forgets the bound parameters.
    virtual void reset() noexcept = 0;
};

// A statement in use: reset when the use ends, so that a result read only in part holds no lock.
class StatementUse {
public:
    explicit StatementUse(Statement &statement) : mStatement(statement) {}
    ~StatementUse() { mStatement.reset(); }
    StatementUse(const StatementUse &) = delete;
    StatementUse &operator=(const StatementUse &) = delete;

    Statement &operator*() const { return mStatement; }
    Statement *operator->() const { return &mStatement; }

private:
    Statement &mStatement;
};

// One connection to a storage engine as a session uses it: statements prepared once and kept,
// transactions, and the dialect its SQL is written in. Failures throw DriverFailure.
class Connection {
public:
    virtual ~Connection() = default;
    virtual SqlDialect dialect() const = 0;
    // The statement of this text, prepared once and kept.
    StatementUse statement(const std::string &sql) { return StatementUse(prepared(sql)); }
    virtual void execute(const std::string &sql) = 0;
    virtual bool inTransaction() const = 0;
    // Opens a transaction that waits at most `wait` for other workstations' locks.
    virtual void begin(std::chrono::milliseconds wait) = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;
    // Takes a lock for the rest of the transaction on the numbers of one key of one table, so that two
    // workstations never number a record at the same time; nothing where the transaction itself
    // already keeps other writers out.
    virtual void lockNumbering(const std::string &qualifiedKey) = 0;
    // Inside a transaction: makes the schema ready for new tables, one workstation at a time.
    virtual void prepareSchema(const std::string &schema) = 0;

protected:
    virtual Statement &prepared(const std::string &sql) = 0;
};

} // namespace kovrida
