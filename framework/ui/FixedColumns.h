#pragma once

#include <QObject>

class QTableView;

namespace kovrida {

// Keeps the first columns of a list in place while the list scrolls sideways: a view of the same rows
// laid over the list's left edge shows those columns, follows the list's rows, selection, widths,
// font and scrolling, and passes clicks on to the list (the keyboard stays with the list). A child of
// the list view, found by its object name "fixedColumns".
class FixedColumns : public QObject {
    Q_OBJECT
public:
    explicit FixedColumns(QTableView *list);

    // Keeps the first `count` columns (in the order shown) in place; 0 lets every column scroll.
    void setCount(int count);
    int count() const { return mCount; }

    // Takes the list's font, colours and column widths again (after the list's look changed).
    void follow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QTableView *mList;
    QTableView *mOverlay;
    int mCount = 0;
};

} // namespace kovrida
