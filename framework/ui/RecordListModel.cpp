#include "framework/ui/RecordListModel.h"

#include "framework/RecordMessages.h"
#include "store/Dictionary.h"
#include "store/Table.h"

#include <QScopedValueRollback>

#include <stdexcept>

namespace kovrida {

namespace {

// Rows read at a time: more than a screen, so that the first read fills the window.
constexpr std::size_t kRowsPerRead = 64;

} // namespace

RecordListModel::RecordListModel(Session &session, RecordMessages &messages, const TableDef &table,
                                 std::vector<ListColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), mSession(session), mMessages(messages), mTable(&table),
      mBelow(std::make_unique<Table>(session, table)), mAbove(std::make_unique<Table>(session, table))
{
    if (table.keys.empty())
        throw std::invalid_argument("a list needs a table with keys: " + std::string(table.label));
    for (ListColumn &column : columns) {
        const bool ofTable = column.field && column.field->table == tableNumber(table);
        const int field = column.text || !ofTable ? -1 : column.field->index;
        const auto picture = DisplayPicture::fromText(column.picture);
        if ((!column.text && field < 0) || !picture)
            throw std::invalid_argument("bad list column " + column.caption.toStdString() + " of " + std::string(table.label));
        mColumns.push_back({std::move(column), field, *picture});
    }
    mOrder = std::make_unique<KeyOrder>(table, 0);
    const int identity = KeyOrder::identityKey(table);
    if (identity >= 0)
        mIdentity = std::make_unique<KeyOrder>(table, identity);
}

RecordListModel::~RecordListModel() = default;

bool RecordListModel::open()
{
    return mBelow->open() && mAbove->open();
}

void RecordListModel::setOrder(int key, KeyRange range, RecordFilter filter)
{
    mOrder = std::make_unique<KeyOrder>(*mTable, key);
    mRange = std::move(range);
    mFilter = std::move(filter);
}

Record RecordListModel::bound(const std::function<void(Record &)> &set, bool after) const
{
    Record values(*mTable);
    set(values);
    mOrder->setOutermost(values, mRange.components, after);
    return values;
}

void RecordListModel::refreshBounds()
{
    const bool ranged = mRange.components > 0;
    mFirst = ranged && mRange.first ? std::optional(bound(mRange.first, false)) : std::nullopt;
    mLast = ranged && mRange.last ? std::optional(bound(mRange.last, true)) : std::nullopt;
}

void RecordListModel::positionAt(Table &cursor, const std::optional<Record> &values)
{
    if (!values) {
        cursor.set(mOrder->key());
        return;
    }
    cursor.record() = *values;
    cursor.setAt(mOrder->key());
}

bool RecordListModel::beyondRange(const Record &record, Direction direction) const
{
    if (direction == Direction::Down)
        return mLast && mOrder->compare(record, *mLast, mRange.components) > 0;
    return mFirst && mOrder->compare(record, *mFirst, mRange.components) < 0;
}

std::vector<Record> RecordListModel::read(Table &cursor, Direction direction, bool &more)
{
    std::vector<Record> rows;
    StoreError failure;
    mSession.readTogether([&] {
        while (more && rows.size() < kRowsPerRead) {
            if (!(direction == Direction::Down ? cursor.next() : cursor.previous())) {
                more = false;
                if (cursor.error().code != ErrorCode::RecordNotFound)
                    failure = cursor.error();
                break;
            }
            const Record &record = cursor.record();
            if (beyondRange(record, direction)) {
                more = false;
                break;
            }
            if (!mFilter || mFilter(record))
                rows.push_back(record);
        }
    });
    if (failure)
        mMessages.report(failure); // told once the files are let go
    return rows;
}

void RecordListModel::readFromEnd(Direction direction)
{
    const bool down = direction == Direction::Down;
    beginResetModel();
    mRows.clear();
    refreshBounds();
    Table &cursor = down ? *mBelow : *mAbove;
    positionAt(cursor, down ? mFirst : mLast);
    mMoreBelow = down;
    mMoreAbove = !down;
    for (Record &record : read(cursor, direction, down ? mMoreBelow : mMoreAbove)) {
        if (down)
            mRows.push_back(std::move(record));
        else
            mRows.push_front(std::move(record));
    }
    endResetModel();
}

void RecordListModel::reload()
{
    readFromEnd(Direction::Down);
}

int RecordListModel::showLast()
{
    readFromEnd(Direction::Up);
    return rows() - 1;
}

int RecordListModel::locate(const Record &values)
{
    refreshBounds();
    Record place(*mTable);
    mOrder->copy(values, place, mOrder->componentCount());
    if (mFirst && mOrder->compare(place, *mFirst) < 0)
        place = *mFirst;
    if (mLast && mOrder->compare(place, *mLast) > 0)
        return showLast();
    beginResetModel();
    mRows.clear();
    positionAt(*mBelow, place);
    mMoreBelow = true;
    for (Record &record : read(*mBelow, Direction::Down, mMoreBelow))
        mRows.push_back(std::move(record));
    const int found = mRows.empty() ? -1 : 0;
    // Upward reads start just before the first record at or after the place, so that records
    // with the same key values are read once, in the walk down.
    positionAt(*mAbove, place);
    if (!mAbove->next())
        positionAt(*mAbove, place);
    mMoreAbove = true;
    const std::vector<Record> above = read(*mAbove, Direction::Up, mMoreAbove);
    for (const Record &record : above)
        mRows.push_front(record);
    endResetModel();
    return found < 0 ? rows() - 1 : static_cast<int>(above.size());
}

bool RecordListModel::sameRecord(const Record &a, const Record &b) const
{
    return mIdentity ? mIdentity->compare(a, b) == 0 : a == b;
}

int RecordListModel::locateRecord(const Record &wanted)
{
    const int place = locate(wanted);
    for (int row = place; row >= 0; ++row) {
        if (row == rows() && mMoreBelow)
            appendBelow();
        if (row == rows())
            break;
        const Record &shown = record(row);
        if (sameRecord(shown, wanted))
            return row;
        if (mOrder->compare(shown, wanted) != 0)
            break;
    }
    return place;
}

void RecordListModel::appendBelow()
{
    if (mAdding)
        return;
    const QScopedValueRollback adding(mAdding, true);
    std::vector<Record> below = read(*mBelow, Direction::Down, mMoreBelow);
    if (below.empty())
        return;
    beginInsertRows(QModelIndex(), rows(), rows() + static_cast<int>(below.size()) - 1);
    for (Record &record : below)
        mRows.push_back(std::move(record));
    endInsertRows();
}

int RecordListModel::fetchEarlier()
{
    if (!mMoreAbove || mAdding)
        return 0;
    const QScopedValueRollback adding(mAdding, true);
    const std::vector<Record> above = read(*mAbove, Direction::Up, mMoreAbove);
    if (above.empty())
        return 0;
    beginInsertRows(QModelIndex(), 0, static_cast<int>(above.size()) - 1);
    for (const Record &record : above)
        mRows.push_front(record);
    endInsertRows();
    return static_cast<int>(above.size());
}

QString RecordListModel::cellText(int row, int column) const
{
    const Column &c = mColumns.at(static_cast<std::size_t>(column));
    return listCellText(c.column, c.field, c.picture, record(row));
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int RecordListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mColumns.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool right = mColumns[static_cast<std::size_t>(index.column())].picture.alignsRight();
        return QVariant::fromValue(Qt::Alignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    return {};
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return mColumns[static_cast<std::size_t>(section)].column.caption;
}

bool RecordListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && mMoreBelow;
}

void RecordListModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        appendBelow();
}

} // namespace kovrida
