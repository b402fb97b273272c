#pragma once

#include "framework/ListLayout.h"

#include <QDialog>

class QTabBar;
class QTableWidget;
class QTableWidgetItem;

namespace kovrida {

class ListFormatKeeper;

// The column settings of a list (SetBrwFormat): its columns with their widths on the tabs " &1. Все",
// " &2. Рабочие" and " &3. Скрытые"; each change (a column moved, made narrower or wider, hidden or
// shown, kept in place when the list scrolls sideways, its header text coloured) reaches the list at once. "Да" keeps the new layout on the list (it is kept in the
// list-format file when the list closes), "Нет" and Esc put back the layout it had before.
class ListColumnEditor : public QDialog {
    Q_OBJECT
public:
    ListColumnEditor(ListFormatKeeper &keeper, QWidget *parent);

    void reject() override;

private:
    void buildWindow();
    void showRows();
    int currentPlace() const;
    void select(int column);
    void change(ListLayout layout, int column);
    void move(int step);
    void widen(int step);
    void askWidth();
    void setWidth(int place, int width);
    void toggleHidden();
    void toggleFixed();
    void askHeaderColour();
    void openAppearance();
    QColor tint(const ColumnPlace &place) const;
    void showDecoration(QTableWidgetItem &caption, const ColumnPlace &place) const;

    ListFormatKeeper &mKeeper;
    QStringList mCaptions;
    ListLayout mOpening;  // put back by "Нет"
    ListLayout mLayout;   // shown by the list now
    QTabBar *mTabs;
    QTableWidget *mRows;
};

} // namespace kovrida
