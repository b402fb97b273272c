#pragma once

#include "store/Record.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "store/TableDef.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace kovrida {

class Connection;
class Statement;
class TableSql;

// One table as one procedure uses it: its record buffer and its place in a key order, over the
// Session of the procedure's thread. Every operation returns whether it succeeded and leaves an error
// the caller tests (error()); the layer above decides what the user sees of it. A walk in key
// order reads records in pages and holds no lock between calls, so other workstations are never kept
// waiting by an open list.
class Table {
public:
    // `chosenPath` names the file of a table whose file is chosen when opened (export package,
    // distribution); other tables know their file.
    Table(Session &session, const TableDef &def, QString chosenPath = {});
    ~Table();
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    const TableDef &def() const { return *mDef; }
    Record &record() { return mRecord; }
    const Record &record() const { return mRecord; }

    // Opens the file (creating it when missing) and the table in it. What it meets goes to the
    // session's handlers: a file that cannot be written opens for reading only, damaged keys are rebuilt.
    bool open();
    void close();
    bool isOpen() const { return mFile != nullptr; }
    bool isReadOnly() const;

    // Index of a key by name ("BY_DATE" or "PLA:BY_DATE"); throws std::logic_error for an unknown one.
    int key(std::string_view name) const;

    void clear() { mRecord.clear(); }

    // Reads the record whose components of `key` equal the buffer's (a unique key finds one record).
    bool get(int key);

    // Walks in the order of `key`: after set(), next() reads the first record and previous() the
    // last; after setAt(), next() reads the first record at or after the buffer's key values and
    // previous() the last one at or before them. Reading past either end fails with RecordNotFound.
    // Records whose components of an opt key are all blank are not in that key's order.
    void set(int key);
    void set(); // the order the records were written in (tables without keys are read this way)
    void setAt(int key);
    bool next();
    bool previous();

    // Adds the buffer as a new record; updates or deletes the record last read (or added). An update
    // fails with RecordChanged when another workstation changed the record since it was read.
    bool add();
    bool put();
    bool erase();

    // The number of records; nullopt on failure.
    std::optional<std::int64_t> records();

    // A new record: prime() clears the buffer, the caller sets its defaults (the group of a numbered
    // key, such as the year), addNumbered() numbers every auto-numbered key (the highest number of the
    // group plus one; free numbers below it are never reused) and adds the record at once, retrying
    // when another workstation took the number; after three failures the session's retryNumbering
    // handler decides whether to go on.
    // put() completes the record; cancelPrimed() deletes it again so the next one gets the same number.
    void prime() { clear(); }
    bool addNumbered();
    bool cancelPrimed();

    // Builds the keys of the table anew from its records.
    bool rebuildKeys();

    // The last failure, with the operation and the table it happened to.
    StoreError error() const;

private:
    enum class Place { Ends, At, AfterRecord };
    struct Row {
        std::int64_t id;
        Record record;
    };

    bool ready(StoreOperation operation);
    bool writable(StoreOperation operation);
    bool fail(ErrorCode code, QString explanation = {});
    bool failWrite(ErrorCode code, QString explanation = {});
    bool step(bool backward);
    bool fetch(bool backward);
    Connection &connection();
    void bindKeyValues(Statement &statement, int key, int firstParameter, const Record &values) const;
    int bindWritten(Statement &statement) const; // returns the next parameter
    Row readRow(const Statement &statement) const;
    void load(Row row);
    bool insertRow();
    bool numberAndAdd();
    std::optional<Record> readById(std::int64_t id);
    void findBrokenUniqueKey(std::int64_t ownId);
    void forgetPages() { mPage.clear(); }

    Session &mSession;
    const TableDef *mDef;
    QString mChosenPath;
    Record mRecord;
    const Session::OpenFile *mFile = nullptr;
    std::unique_ptr<TableSql> mSql;

    std::int64_t mLastId = 0;            // the record last read or added
    std::optional<Record> mLastRead;     // that record as the file held it, to see others' changes
    std::int64_t mPrimedId = 0;          // the record added by addNumbered() and not yet completed

    static constexpr int kNoOrder = -1;
    int mWalkKey = kNoOrder;
    Place mPlace = Place::Ends;
    std::optional<Record> mAnchor;       // key values of the place (and mAnchorId for AfterRecord)
    std::int64_t mAnchorId = 0;
    std::deque<Row> mPage;               // records read ahead in the direction of mPageBackward
    bool mPageBackward = false;
    int mPageSize = 0;

    StoreOperation mOperation = StoreOperation::Open;
    StoreError mError;
    int mBrokenKey = -1;                 // the unique key a failed write would have duplicated
};

} // namespace kovrida
