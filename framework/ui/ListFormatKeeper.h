#pragma once

#include "framework/ListFormats.h"
#include "framework/ui/WindowContext.h"

#include <QObject>
#include <QStringList>

class QTableView;

namespace kovrida {

// The layout a list view shows now: its columns in the order shown, hidden ones with width 0.
ListLayout layoutOf(const QTableView &view);
// Shows the view's columns in the layout's order and widths.
void applyLayout(QTableView &view, const ListLayout &layout);
// Gives the view the font, grid, selection bar and row height of an appearance (taken as it is in
// effect: the defaults when not in force, out-of-range values replaced).
void applyAppearance(QTableView &view, const ListAppearance &appearance);

// Keeps the format of one list view under the list's name ("BrwPlat") in the list-format file: the
// view opens with the kept layout and appearance, its layout is kept when it is hidden (its window
// closes), and a
// right click on its column headers opens the column settings (SetBrwFormat). The layout the view
// has when the keeper is made is the list's designed layout. A child of the view.
class ListFormatKeeper : public QObject {
    Q_OBJECT
public:
    ListFormatKeeper(QTableView *view, WindowContext context, QString list);

    QTableView &view() const { return *mView; }
    WindowContext context() const { return mContext; }
    const QString &list() const { return mList; }
    const ListLayout &designed() const { return mDesigned; }
    // The header texts of the view's columns, by column.
    QStringList captions() const;

    // Opens the column settings of the list, modal over its window.
    void openSettings();
    // Keeps the appearance for the list and gives it to the view; false when it could not be kept.
    bool changeAppearance(const ListAppearance &appearance);
    // Gives the view the designed layout again (it is kept when the window closes).
    void resetLayout();
    // Keeps the layout the view shows now.
    void saveLayout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void useAppearance(const ListAppearance &appearance);
    bool scrollByWheel(const QEvent &event);

    QTableView *mView;
    WindowContext mContext;
    QString mList;
    ListFormats mFormats;
    ListLayout mDesigned;
    int mWheel = ListAppearance{}.wheel;
};

} // namespace kovrida
