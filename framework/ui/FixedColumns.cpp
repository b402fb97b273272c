/*
 * Lays a second QTableView, sharing the list's model and selection model, over the list's left
 * edge. follow copies the list's look, column order and widths and hides every column past the
 * first count shown; place sizes and raises the overlay. Header changes call follow, and resizes
 * of the list or its viewport, caught by the event filter, call place.
 */
#include "framework/ui/FixedColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace kovrida {

FixedColumns::FixedColumns(QTableView *list) : QObject(list), mList(list), mOverlay(new QTableView(list))
{
    setObjectName(QStringLiteral("fixedColumnsKeeper"));
    mOverlay->setObjectName(QStringLiteral("fixedColumns"));
    mOverlay->setFocusPolicy(Qt::NoFocus);
    mOverlay->setFrameShape(QFrame::NoFrame);
    mOverlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mOverlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sharing the selection model makes a selection in either view appear in both.
    mOverlay->setModel(mList->model());
    mOverlay->setSelectionModel(mList->selectionModel());
    mOverlay->setSelectionBehavior(mList->selectionBehavior());
    mOverlay->setSelectionMode(mList->selectionMode());
    mOverlay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mOverlay->setContextMenuPolicy(Qt::NoContextMenu);
    mOverlay->horizontalHeader()->setSectionsMovable(false);
    mOverlay->hide();

    // The two scroll bars drive each other without looping, since setValue signals only on a
    // change; the overlay's bar is hidden but still scrolls its rows.
    connect(mOverlay->verticalScrollBar(), &QAbstractSlider::valueChanged, mList->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(mList->verticalScrollBar(), &QAbstractSlider::valueChanged, mOverlay->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(mList->horizontalHeader(), &QHeaderView::sectionResized, this, &FixedColumns::follow);
    connect(mList->horizontalHeader(), &QHeaderView::sectionMoved, this, &FixedColumns::follow);
    // Forwarded so the list's users see clicks on fixed cells as their own.
    connect(mOverlay, &QAbstractItemView::clicked, mList, &QAbstractItemView::clicked);
    connect(mOverlay, &QAbstractItemView::doubleClicked, mList, &QAbstractItemView::doubleClicked);
    connect(mOverlay, &QAbstractItemView::activated, mList, &QAbstractItemView::activated);
    mList->installEventFilter(this);
    mList->viewport()->installEventFilter(this);
}

void FixedColumns::setCount(int count)
{
    mCount = count;
    follow();
}

void FixedColumns::follow()
{
    // Zero hides the overlay and skips the copying.
    mOverlay->setVisible(mCount > 0);
    if (mCount == 0)
        return;
    mOverlay->setFont(mList->font());
    mOverlay->setPalette(mList->palette());
    mOverlay->setStyleSheet(mList->styleSheet());
    mOverlay->setShowGrid(mList->showGrid());
    mOverlay->setItemDelegate(mList->itemDelegate());
    mOverlay->verticalHeader()->setVisible(false);
    mOverlay->verticalHeader()->setMinimumSectionSize(mList->verticalHeader()->minimumSectionSize());
    mOverlay->verticalHeader()->setDefaultSectionSize(mList->verticalHeader()->defaultSectionSize());
    const QHeaderView &shown = *mList->horizontalHeader();
    QHeaderView &fixed = *mOverlay->horizontalHeader();
    fixed.setMinimumSectionSize(shown.minimumSectionSize());
    fixed.setFont(shown.font());
    // Each visual position gets the same logical column in both views, so with count 2 and the
    // list showing columns 3, 0, 1 the overlay shows 3 and 0 and hides the rest. A hidden column
    // among the first count still uses one of the count.
    for (int visual = 0; visual < shown.count(); ++visual) {
        const int column = shown.logicalIndex(visual);
        fixed.moveSection(fixed.visualIndex(column), visual);
        mOverlay->setItemDelegateForColumn(column, mList->itemDelegateForColumn(column));
        const bool kept = visual < mCount && !shown.isSectionHidden(column);
        mOverlay->setColumnHidden(column, !kept);
        if (kept)
            mOverlay->setColumnWidth(column, shown.sectionSize(column));
    }
    place();
}

// Over the list's first columns, from the top of its header to the bottom of its rows.
void FixedColumns::place()
{
    if (mCount == 0)
        return;
    const QHeaderView &shown = *mList->horizontalHeader();
    int width = 0;
    // Sums only the visible columns among the first count, matching the columns follow left shown.
    for (int visual = 0; visual < mCount && visual < shown.count(); ++visual) {
        const int column = shown.logicalIndex(visual);
        if (!shown.isSectionHidden(column))
            width += shown.sectionSize(column);
    }
    // Starts after the frame and, when shown, the row header; the height covers the header and the
    // rows.
    const int left = mList->frameWidth() + (mList->verticalHeader()->isVisible() ? mList->verticalHeader()->width() : 0);
    mOverlay->horizontalHeader()->setFixedHeight(shown.height());
    mOverlay->setGeometry(left, mList->frameWidth(), width, mList->viewport()->height() + shown.height());
    mOverlay->verticalScrollBar()->setValue(mList->verticalScrollBar()->value());
    // Raised so it stays above the list's viewport.
    mOverlay->raise();
}

bool FixedColumns::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && (watched == mList || watched == mList->viewport()))
        place();
    // Events pass on unchanged; the filter only watches resizes.
    return QObject::eventFilter(watched, event);
}

} // namespace kovrida
