/*
 * Lets the user pick records in a ListWindow. Picks are kept as Record copies and matched through
 * the model's sameRecord, so they are found again after the list is re-read. A delegate on the
 * mark column draws them. Space or Shift+Down and Shift+Up toggle a pick and move, Ctrl+click
 * toggles one, and F8 or Shift+click mark a range in two steps. F5 re-reads the list. Every change
 * to the picks goes through changed(), which repaints the rows and emits countChanged.
 */
#include "framework/ui/ListPicking.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/ui/ListWindow.h"
#include "framework/ui/RecordListModel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

namespace kovrida {

namespace {

const QColor kRangeStartColour(255, 128, 128);

// Draws a pick as a ticked mark, and the first row of a range being picked in light red.
class PickMarkDelegate : public QStyledItemDelegate {
public:
    PickMarkDelegate(const ListPicking &picking, const RecordListModel &model, QObject *parent)
        : QStyledItemDelegate(parent), mPicking(picking), mModel(model)
    {
    }

protected:
    // Runs on every paint of a mark cell, so the picks and the range start always show their
    // current state.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const Record &record = mModel.record(index.row());
        if (mPicking.isPicked(record)) {
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            option->checkState = Qt::Checked;
        }
        if (mPicking.isRangeStart(record)) {
            option->backgroundBrush = kRangeStartColour;
            option->state &= ~QStyle::State_Selected; // the colour shows on the highlighted row too
        }
    }

private:
    const ListPicking &mPicking;
    const RecordListModel &mModel;
};

} // namespace

// The delegate is parented to this object, so it is deleted along with it.
ListPicking::ListPicking(ListWindow &list, MessageBox &box, int markColumn)
    : QObject(&list), mList(list), mBox(box)
{
    list.view()->setItemDelegateForColumn(markColumn, new PickMarkDelegate(*this, list.model(), this));
    // Installed after the list's own filter, so it sees the keys first (Space would type into the
    // list's locator).
    list.view()->installEventFilter(this);
    list.view()->viewport()->installEventFilter(this);
}

bool ListPicking::isPicked(const Record &record) const
{
    // A linear search with sameRecord, so the cost grows with the number of picks.
    return std::ranges::any_of(mPicked, [&](const Record &picked) { return mList.model().sameRecord(picked, record); });
}

bool ListPicking::isRangeStart(const Record &record) const
{
    return mRangeStart && mList.model().sameRecord(*mRangeStart, record);
}

void ListPicking::unpick(const Record &record)
{
    // Any record that matches is removed, and countChanged is emitted only when something was
    // removed.
    const auto removed = std::erase_if(mPicked, [&](const Record &picked) { return mList.model().sameRecord(picked, record); });
    if (removed > 0)
        changed();
}

void ListPicking::setPicked(std::vector<Record> records)
{
    mPicked = std::move(records);
    changed();
}

// Accepting the ShortcutOverride keeps the frame's shortcut from firing, and Qt then delivers the
// key to the view as a KeyPress.
bool ListPicking::eventFilter(QObject *watched, QEvent *event)
{
    // F5 and F8 are the list's own, though the frame's menus bind them too: the list takes them first.
    if (watched == mList.view() && event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad modifier is ignored, so F5 and F8 count as plain keys however they arrive.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_F5 || key->key() == Qt::Key_F8)) {
            event->accept();
            return true;
        }
    }
    if (watched == mList.view() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        return keyPressed(key->key(), key->modifiers());
    }
    if (watched == mList.view()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only left clicks are handed on; clicked() then decides whether the click is consumed.
        return mouse->button() == Qt::LeftButton && clicked(mouse->position().toPoint(), mouse->modifiers());
    }
    return QObject::eventFilter(watched, event);
}

// Returns true only for the keys handled here. Every other key goes on to the view.
bool ListPicking::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers others = modifiers & ~Qt::KeypadModifier;
    const bool plain = others == Qt::NoModifier;
    const bool shifted = others == Qt::ShiftModifier;
    if (key == Qt::Key_F5 && plain) {
        refresh();
    } else if ((key == Qt::Key_Space && plain) || (key == Qt::Key_Down && shifted)) {
        if (listHasRows())
            toggleAndMove(1);
    } else if (key == Qt::Key_Up && shifted) {
        if (listHasRows())
            toggleAndMove(-1);
    } else if (key == Qt::Key_F8 && plain) {
        if (listHasRows())
            pickRange(mList.view()->currentIndex().row());
    } else {
        return false;
    }
    return true;
}

// The modifiers must match exactly, so Ctrl+Shift or a click on empty space is left to the view.
bool ListPicking::clicked(const QPoint &at, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers == Qt::ControlModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const QModelIndex index = mList.view()->indexAt(at);
    if (!(control || shift) || !index.isValid())
        return false;
    mList.view()->setCurrentIndex(index);
    if (control)
        invert(mList.model().record(index.row()));
    else
        pickRange(index.row());
    return true;
}

bool ListPicking::listHasRows()
{
    // A list that is empty or has no current row shows the notice and does nothing else.
    if (mList.model().rows() > 0 && mList.view()->currentIndex().isValid())
        return true;
    mBox.show(noticeRequest(QStringLiteral(u" В текущем списке нет документов !"), MessageIcon::Information));
    return false;
}

// At the last row read so far, moving down reads more first, so the cursor can step onto the next
// record. The clamp keeps the first row at 0 when moving up.
void ListPicking::toggleAndMove(int step)
{
    const int row = mList.view()->currentIndex().row();
    invert(mList.model().record(row));
    if (step > 0 && row + 1 >= mList.model().rows() && mList.model().canFetchMore({}))
        mList.model().fetchMore({});
    const int next = std::clamp(row + step, 0, mList.model().rows() - 1);
    mList.view()->setCurrentIndex(mList.model().index(next, 0));
}

void ListPicking::invert(const Record &record)
{
    if (isPicked(record))
        unpick(record);
    else {
        mPicked.push_back(record);
        changed();
    }
}

// The first call only marks the start row. The second call inverts every row from the start to the
// target, both included and in either direction: a start at row 5 and a target at row 2 give rows
// 5, 4, 3 and 2. Rows that were already picked become unpicked.
void ListPicking::pickRange(int target)
{
    if (!mRangeStart) {
        mRangeStart = mList.model().record(target);
        mList.view()->viewport()->update();
        return;
    }
    // The start is cleared before anything else, so even the failing case below ends the range.
    const Record start = *std::exchange(mRangeStart, std::nullopt);
    const Record last = mList.model().record(target);
    // The start is looked up again because the list may have been re-read since it was marked.
    const int first = rowOf(start);
    if (first < 0) {
        mBox.show(noticeRequest(QStringLiteral(u" В текущем списке отсутствует первая запись для выбора диапазона !"),
                                MessageIcon::Information));
        mList.view()->viewport()->update();
        return;
    }
    const int end = rowOf(last);
    const int step = end >= first ? 1 : -1;
    std::vector<Record> range;
    for (int row = first; row != end + step; row += step)
        range.push_back(mList.model().record(row));
    for (const Record &record : range)
        invert(record);
    mList.view()->viewport()->update();
}

// The row of a record in the list, reading the rows above and below the part read so far until it
// is found; -1 when the list does not hold it (any more).
int ListPicking::rowOf(const Record &record)
{
    RecordListModel &model = mList.model();
    const auto find = [&] {
        for (int row = 0; row < model.rows(); ++row) {
            if (model.sameRecord(model.record(row), record))
                return row;
        }
        return -1;
    };
    // Searches the rows read so far, then reads earlier rows, then later ones, searching again
    // after each read.
    int row = find();
    while (row < 0 && model.canFetchEarlier()) {
        model.fetchEarlier();
        row = find();
    }
    while (row < 0 && model.canFetchMore({})) {
        model.fetchMore({});
        row = find();
    }
    return row;
}

// The range start is dropped, because the re-read list may no longer hold that record.
void ListPicking::refresh()
{
    mRangeStart.reset();
    mList.refresh();
}

void ListPicking::changed()
{
    // Repaints the mark cells and reports the new count of picks.
    mList.view()->viewport()->update();
    emit countChanged(count());
}

} // namespace kovrida
