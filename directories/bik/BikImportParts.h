#pragma once

#include "directories/bik/BikImport.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace kovrida {

class Table;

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

// The bank part of an import: deletes every bank (BIKCode) and town (BIKTown), then adds the
// banks in file order. Towns are numbered anew, 1, 2, … in the order they first occur, and
// matched on the name as BIKTown keeps it (cut to 25 characters), letter case ignored as its key
// ignores it: banks of one town share one town record, which a bank names by number (BIK:TOWN) and
// as text (BIK:TELEF). A bank without a town has town 0. Every bank gets the version date
// (BIK:DT_IZM) and its kind (BIK:PZN); the other fields stay clear.
class BikImportBanks : public BikImportPart {
public:
    BikImportBanks(Table &banks, Table &towns, const BikImportData &data, const BikImportControl &control);

    int townsWritten() const { return int(mTownByKey.size()); }

protected:
    bool write() override;

private:
    // The town's number and name as kept, adding the town when it is new; nullopt when adding failed.
    std::optional<std::pair<std::int32_t, QString>> town(const QString &name);

    Table &mBanks;
    Table &mTowns;
    const BikImportData &mData;
    QHash<QString, std::pair<std::int32_t, QString>> mTownByKey; // by caseFreeKey(name as kept)
};

// The budget-code part of an import: merges the distributed codes into CodKBK and rebuilds the
// groups (GrKBK). A stored code the distribution no longer has is deleted, hand-made ones and one
// with a blank code included; a code it still has gets the distributed name and group and keeps
// everything else (the user's mark and remark); a new code is added. Codes are compared whole,
// letter case ignored as their key ignores it. Then every group is deleted and the distributed
// groups are added.
class BikImportCodes : public BikImportPart {
public:
    BikImportCodes(Table &codes, Table &groups, const BikImportData &data, const BikImportControl &control);

protected:
    bool write() override;

private:
    struct StoredCode {
        QString code;
        QString name;
        std::int64_t group = 0;
    };

    std::optional<std::vector<StoredCode>> readStored();
    bool mergeStored(const StoredCode &stored);
    bool addNew();
    bool writeGroups();
    // Reads the stored record of the code into the buffer.
    bool find(const QString &code);

    Table &mCodes;
    Table &mGroups;
    const BikImportData &mData;
    QHash<QString, const BikImportCode *> mDistributed; // by caseFreeKey(code)
    QSet<QString> mKept;                                // keys of distributed codes already stored
};

} // namespace kovrida
