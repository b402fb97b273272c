#pragma once

#include "directories/BikImportControl.h"

#include <QString>

#include <optional>

namespace kovrida {

class MessageBox;
class Session;
class Table;

enum class BikImportOutcome {
    NotRun,    // nothing of this part was in the file
    Committed,
    NoAccess,  // the transaction could not start: another workstation held the files too long
    Failed,    // a write failed; everything of the part was undone
    Cancelled, // the control cancelled; everything of the part was undone
};

// One part of an import (the banks with their towns, the budget codes with their groups) that
// replaces what its tables hold in one transaction, so other threads and workstations see either
// the old directory or the new one. The tables must be open before run().
class BikImportPart {
public:
    virtual ~BikImportPart() = default;
    BikImportPart(const BikImportPart &) = delete;
    BikImportPart &operator=(const BikImportPart &) = delete;

    // Runs write() in a transaction that waits at most 5 seconds for other workstations. When it
    // cannot start, shows " Нет доступа к данным для выполнения операции !"; when a write failed,
    // shows the record-handling message of that write and what it meant for the directory.
    BikImportOutcome run(Session &session, MessageBox &box);

protected:
    // `unchanged` is what a failed part means to the user: " Справочник … оставлен без изменений".
    BikImportPart(const BikImportControl &control, QString unchanged)
        : mControl(control), mUnchanged(std::move(unchanged))
    {
    }

    // Writes the part; false (after failed(), or when advance() saw a cancel) undoes all of it.
    virtual bool write() = 0;

    // The number of records of the table; nullopt (with failed() called) when it cannot be read.
    std::optional<qint64> records(Table &table);
    // Deletes every record of the table.
    bool eraseAll(Table &table);
    // Adds the table's buffer as a new record.
    bool add(Table &table, const QString &what);
    // Notes that the last operation on `table` failed; `what` tells the user what could not be done.
    bool failed(Table &table, const QString &what);
    // Counts one record of the work: reports progress, and is false when the control cancelled.
    bool advance();
    void setWork(qint64 total);

private:
    const BikImportControl &mControl;
    QString mUnchanged;
    Table *mFailedTable = nullptr;
    QString mFailure;
    qint64 mDone = 0;
    qint64 mTotal = 0;
};

} // namespace kovrida
