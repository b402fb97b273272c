#pragma once

#include "framework/ui/FormWindow.h"
#include "framework/ListColumn.h"
#include "framework/ui/WindowContext.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableView;
class QVBoxLayout;

namespace kovrida {

class Record;
class RecordListModel;
struct TableDef;

// A tab of a list: its caption (" &1. Все"), the key it orders the rows by, and the range and
// filter it shows of that order.
struct ListTab {
    QString caption;
    std::string key;
    KeyRange range = {};
    RecordFilter filter = {};
};

// Makes the form of a list for a request; the form is a child of `parent`, which deletes it when
// the request ends.
using FormFactory = std::function<FormWindow *(WindowContext context, FormRequest request, QWidget *parent)>;

// Carries out a request of a list whose form is a window of its own kind, modal over `parent`:
// `current` is the highlighted record (null for an insert), `defaults` fills a new record. Returns the
// record written or deleted, for the list to show its place; nothing when the request was not
// carried out.
using RequestRunner = std::function<std::optional<Record>(FormRequest request, const Record *current,
                                                          const std::function<void(Record &)> &defaults, QWidget *parent)>;

// Everything that makes one list: the table, the captions, the help topic, the columns, the tabs
// (at least one) and the form (none: the list only shows and selects), or what runs its requests.
struct ListDescription {
    const TableDef *table = nullptr;
    QString caption;        // the window caption: "Проекты"
    QString selectCaption;  // the caption in select mode: "Выбор проекта"; the caption when empty
    QString title;          // the title above the rows: "Список проектов"
    QString helpTopic;      // "BrowseProject.htm"
    std::vector<ListColumn> columns;
    std::vector<ListTab> tabs;
    FormFactory form = {};
    RequestRunner runRequest = {}; // in place of `form`
};

// The standard buttons of a list.
enum class ListButton { Insert, Change, Delete, Select, Close };

// Browse: the rows and their form. Select: the same, and Enter (or " Выбрать") returns the
// highlighted record to the caller. View: the rows only; Enter and Ctrl+Enter open the form to view.
enum class ListMode { Browse, Select, View };

// The generic list window: the rows of one table through a RecordListModel, tabs that switch the
// key (Alt with the tab's accelerator), an incremental locator on the key's first text component
// (typing in the list finds the first row at or after the typed text, Backspace takes a letter
// back, a new tab clears it), a highlighted row, and the buttons and keys of the list: Insert adds,
// Ctrl+Enter changes, Delete deletes (each through the form, the list then shows the row at the
// record's place), Enter selects in select mode and changes otherwise, Esc closes, F1 opens the
// help topic. The form opens modal to the list; the list does nothing else while it is open.
class ListWindow : public QDialog {
    Q_OBJECT
public:
    // Throws std::invalid_argument for a description the table cannot have (unknown key, field or
    // picture, or no tabs).
    ListWindow(WindowContext context, ListDescription description, ListMode mode = ListMode::Browse, QWidget *parent = nullptr);
    ~ListWindow() override;

    // Opens the tables and shows the first tab; false when they cannot be opened (already shown).
    bool start();

    RecordListModel &model() { return *mModel; }
    QTableView *view() const { return mView; }
    int currentTab() const;
    void setCurrentTab(int tab);
    // The highlighted record; nullopt when the list is empty.
    std::optional<Record> currentRecord() const;
    // The record chosen in select mode, once the window was accepted; nullptr before.
    const Record *selectedRecord() const { return mSelected.get(); }
    const QString &locatorText() const { return mLocator; }
    // The form of the request under way, while it is open.
    FormWindow *activeForm() const { return mForm; }

    // Controls of a list of its own: a line above the rows (a search field), a line above everything
    // else (a version line), a panel between the rows and the buttons (the highlighted record in
    // full), a panel under the buttons (the records of another table that belong to the highlighted
    // one), a button beside the list's editing buttons (" Копия").
    void addBar(QWidget *bar);
    void addAtTop(QWidget *widget);
    void addBelowRows(QWidget *panel);
    void addBelowButtons(QWidget *panel);
    void addButton(QPushButton *button);
    // Keeps the list's column layout and appearance under its name in the list-format file ("BrwClient"),
    // from now on: the columns as they are now are the list's designed layout, the kept ones are
    // shown at once, and a right click on the column headers opens the column settings.
    void keepFormat(const QString &name);
    // A standard button, to give it the tip of a particular list.
    QPushButton *button(ListButton which) const;

    // Reads the rows again, keeping the highlighted record when it is still there.
    void refresh();
    // Highlights the row at the place of `values` in the current key.
    void locate(const Record &values);
    // Highlights the last row (a list that opens at its end).
    void showLast();

    // The requests of the list's buttons and keys. `defaults` fills a new record before it is
    // numbered (a copy of the highlighted one, the group of the current tab).
    void insertRecord(const std::function<void(Record &)> &defaults = {});
    void changeRecord();
    void deleteRecord();
    void viewRecord();
    void selectRecord();

signals:
    // Another tab was chosen (and its rows read).
    void tabChanged(int tab);

protected:
    // Enter on the rows: selects in select mode, changes (or views) the record otherwise.
    virtual void enterOnRows();
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void applyTab(int tab);
    void typeIntoLocator(const QString &text);
    void highlight(int row);
    void readEarlierKeepingPlace();
    void startRequest(FormRequest request, const std::function<void(Record &)> &defaults = {});
    void finishRequest(FormWindow *form);
    void runOwnRequest(FormRequest request, const std::function<void(Record &)> &defaults);
    void updateButtons();

    WindowContext mContext;
    ListDescription mDescription;
    ListMode mMode;
    RecordListModel *mModel;
    std::vector<int> mTabKeys;
    QTabBar *mTabs;
    QTableView *mView;
    QLabel *mLocatorLabel;
    QLineEdit *mLocatorShown;
    QPushButton *mInsert;
    QPushButton *mChange;
    QPushButton *mDelete;
    QPushButton *mSelect;
    QPushButton *mClose;
    QVBoxLayout *mLayout;
    QHBoxLayout *mOwnButtons;
    QString mLocator;
    int mLocatorComponent = -1;
    bool mPositioning = false; // the rows are being read again at a new place
    std::unique_ptr<Record> mSelected;
    QPointer<FormWindow> mForm;
    bool mRunningRequest = false;
};

} // namespace kovrida
