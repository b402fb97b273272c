#pragma once

#include "directories/CounterpartyTree.h"
#include "framework/ui/FormWindow.h"
#include "framework/ui/WindowContext.h"

#include <QDialog>

#include <cstdint>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kovrida {

class ClientForm;

// Tree_Client: the counterparties grouped by their kind. A kind expands and collapses with a click
// on its node or Ctrl+Right / Ctrl+Left; the kinds the user expanded stay expanded when the tree is
// rebuilt, and the highlighted line is found again. Counterparties are added (into the kind of the
// highlighted line), changed and deleted through their card; " Развернуть" and " Свернуть" expand or
// collapse every kind.
class ClientTreeWindow : public QDialog {
    Q_OBJECT
public:
    explicit ClientTreeWindow(WindowContext context, QWidget *parent = nullptr);

    // Opens the tables and builds the tree; false when they cannot be opened.
    bool start();

    const CounterpartyTree &lines() const { return mLines; }

    void addCounterparty();
    void changeCounterparty();
    void deleteCounterparty();
    void expandAll();
    void collapseAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild(bool expandEverything = false);
    void showLines(std::optional<std::size_t> highlighted);
    std::optional<std::size_t> currentLine() const;
    void rememberPlace();
    void expandLine(QTreeWidgetItem *item);
    void collapseLine(QTreeWidgetItem *item);
    void openCard(FormRequest request, std::int64_t counterparty, std::int64_t kind);

    WindowContext mContext;
    CounterpartyTree mLines;
    QTreeWidget *mTree;
    QPushButton *mAdd;
    QPushButton *mChange;
    QPushButton *mDelete;
    int mPlaceLevel = 0;          // the highlighted line, found again after a rebuild
    std::int64_t mPlacePosition = 0;
    bool mShowing = false;        // the widget is being filled from the lines
    ClientForm *mForm = nullptr;
};

} // namespace kovrida
