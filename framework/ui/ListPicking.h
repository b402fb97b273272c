#pragma once

#include "store/Record.h"

#include <QObject>

#include <optional>
#include <vector>

namespace kovrida {

class ListWindow;
class MessageBox;

// The picks of a list: the rows the user marks for one operation on several records (a deletion, an
// export), kept by the window in the order they were picked, whatever part of the list is read.
// Keys on the rows: Space picks or unpicks the highlighted row and moves one row down, Shift+Down
// does the same, Shift+Up moves up; Ctrl+click picks or unpicks the clicked row. F8 (or Shift+click)
// picks a range: the first press makes the row the range's first (its mark drawn in light red); the
// second press, on another row, inverts the pick of every row from the first to that one, both
// included, and on the first row itself inverts that row alone; either way the range is forgotten.
// F5 reads the list again and forgets the range. Every key but F5 on an empty list says so. The
// picks are drawn in the list's mark column.
class ListPicking : public QObject {
    Q_OBJECT
public:
    // Attaches itself to `list`, whose `markColumn` shows the picks; messages go to `box`.
    ListPicking(ListWindow &list, MessageBox &box, int markColumn);

    int count() const { return static_cast<int>(mPicked.size()); }
    // The picked records as they were when picked, in the order they were picked.
    const std::vector<Record> &picked() const { return mPicked; }
    bool isPicked(const Record &record) const;
    bool isRangeStart(const Record &record) const;

    // Forgets the pick of a record (one that is gone).
    void unpick(const Record &record);
    // The picks become these records, in this order (a search's findings, every row at once).
    void setPicked(std::vector<Record> records);

    // Reads the list again and forgets the range being picked (F5).
    void refresh();

signals:
    void countChanged(int count);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    bool clicked(const QPoint &at, Qt::KeyboardModifiers modifiers);
    bool listHasRows();
    void toggleAndMove(int step);
    void invert(const Record &record);
    void pickRange(int target);
    int rowOf(const Record &record);
    void changed();

    ListWindow &mList;
    MessageBox &mBox;
    std::vector<Record> mPicked;
    std::optional<Record> mRangeStart;
};

} // namespace kovrida
