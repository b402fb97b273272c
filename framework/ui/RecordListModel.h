#pragma once

#include "framework/ListColumn.h"
#include "framework/DisplayPicture.h"
#include "store/KeyOrder.h"
#include "store/Record.h"

#include <QAbstractTableModel>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace kovrida {

class RecordMessages;

class Session;
class Table;

// The rows of one table in the order of one key, limited by a range and a filter, read as the view
// needs them. The model never reads the whole table: it holds a window of consecutive rows and
// reads more below it when the view scrolls down (canFetchMore/fetchMore) and above it when the
// list window scrolls up (canFetchEarlier/fetchEarlier), so a list can open at its end or jump to a
// place in a key of any size. It walks with two tables of its own on the session (one reads down,
// one up); the store reads in pages and holds no lock between reads. Problems reading are shown
// through `messages` and end the walk in that direction.
class RecordListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Throws std::invalid_argument for a column whose field or picture the table cannot have.
    RecordListModel(Session &session, RecordMessages &messages, const TableDef &table, std::vector<ListColumn> columns,
                    QObject *parent = nullptr);
    ~RecordListModel() override;

    // Opens the model's tables; false when they cannot be opened (already shown to the user).
    bool open();

    // What the list shows from the next reload(), showLast() or locate() on: `key` is an index
    // into the table's keys.
    void setOrder(int key, KeyRange range = {}, RecordFilter filter = {});
    const KeyOrder &order() const { return *mOrder; }

    // Reads the list again from its first row.
    void reload();
    // Reads the list again at its last row; returns that row (-1 when the list is empty).
    int showLast();
    // Reads the list again at the place of `values` in the key (only the key's components count):
    // returns the row of the first record shown at or after it, or the last row when none follows;
    // -1 when the list is empty. Rows before it are read too, so that the view can scroll up.
    int locate(const Record &values);
    // The same at the place of `record`, and the row of that very record (found by the table's
    // identity key among its equals); when the list does not show it (filtered out, deleted), the
    // row at its place.
    int locateRecord(const Record &wanted);

    int rows() const { return static_cast<int>(mRows.size()); }
    const Record &record(int row) const { return mRows.at(static_cast<std::size_t>(row)); }
    const ListColumn &column(int column) const { return mColumns.at(static_cast<std::size_t>(column)).column; }
    // The text a cell shows.
    QString cellText(int row, int column) const;

    // Whether two records are one (by the table's identity key; all fields when it has none).
    bool sameRecord(const Record &a, const Record &b) const;

    bool canFetchEarlier() const { return mMoreAbove; }
    // Reads rows above the first one; returns how many were added at the top.
    int fetchEarlier();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    struct Column {
        ListColumn column;
        int field;
        DisplayPicture picture;
    };
    enum class Direction { Down, Up };

    std::vector<Record> read(Table &cursor, Direction direction, bool &more);
    bool beyondRange(const Record &record, Direction direction) const;
    void refreshBounds();
    void readFromEnd(Direction direction);
    // Walks from the place of `values` in the key (from the start of the key without them).
    void positionAt(Table &cursor, const std::optional<Record> &values);
    Record bound(const std::function<void(Record &)> &set, bool after) const;
    void appendBelow();
    int prependAbove();

    Session &mSession;
    RecordMessages &mMessages;
    const TableDef *mTable;
    std::vector<Column> mColumns;
    std::unique_ptr<Table> mBelow; // reads down from the last row
    std::unique_ptr<Table> mAbove; // reads up from the first row
    std::unique_ptr<KeyOrder> mOrder;
    std::unique_ptr<KeyOrder> mIdentity;
    KeyRange mRange;
    RecordFilter mFilter;
    std::optional<Record> mFirst; // the range's bounds, set at every read
    std::optional<Record> mLast;
    std::deque<Record> mRows;
    bool mMoreBelow = false;
    bool mMoreAbove = false;
    bool mAdding = false; // rows are being added: a slot of the insert signals cannot add more
};

} // namespace kovrida
