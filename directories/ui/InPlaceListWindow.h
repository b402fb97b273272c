#pragma once

#include "framework/ui/ListWindow.h"
#include "store/Field.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QBoxLayout;
class QIcon;
class QLineEdit;
class QPushButton;

namespace kovrida {

class KeyOrder;
class Table;

// What a column edited in place accepts: nothing when the value the row now holds (every editor
// read into it) will do, else what is wrong with it ("БИК должен быть 9-значным").
using InPlaceCheck = std::function<std::optional<QString>(const Record &row)>;

// A column of a list that is edited in place: the column shown, the picture of its editor (which
// may be narrower than the field: "@s120" over a name of 250 characters) and the check of what is
// typed into it (none: any text the field holds).
struct InPlaceColumn {
    int column = 0;
    Field field;
    QString picture;
    InPlaceCheck check = {};
};

// How a list is edited in place: its editable columns, and whether rows are added and deleted
// or only changed.
struct InPlaceEditing {
    std::vector<InPlaceColumn> columns;
    bool addsAndDeletes = true;
};

// A list without a form: " Добавить" (Ins) and " Изменить" (Ctrl+Enter, also Enter outside select
// mode) open tinted editors over the row, Enter writes the row and Esc drops it; " Удалить" (Del)
// asks the standard question and deletes. Nothing is written before Enter, so an abandoned row
// leaves no trace. Texts are taken left-aligned and clipped and cut to what the field holds; a value
// its column's check refuses is told in a warning naming the column, and the editors stay on it with
// the record unchanged; a refused write (a name already there) is shown by the record-handling
// messages and the editors stay.
// The window also takes the extra widgets and buttons of a particular list.
class InPlaceListWindow : public ListWindow {
    Q_OBJECT
public:
    InPlaceListWindow(WindowContext context, ListDescription description, InPlaceEditing editing,
                      ListMode mode = ListMode::Browse, QWidget *parent = nullptr);
    ~InPlaceListWindow() override;

    // Opens the tables; false when they cannot be opened (already shown).
    virtual bool start();

    // A button of the list, placed before " Выбрать" and " Закрыть".
    QPushButton *addButton(const QString &text, const QString &tip);
    // " Копия": calls `copy` with the highlighted record; disabled while the list is empty.
    QPushButton *addCopyButton(const QString &tip, std::function<void(const Record &)> copy);
    // A button that acts on the highlighted record: disabled while the list is empty.
    void enableWithRow(QPushButton *button);
    // A widget between the tabs and the rows (a drop list of the tab, a search entry).
    void addAboveRows(QWidget *widget) { addBar(widget); }

    // Shows `icon` in a column on the rows `shows` picks ("~Cancel.ico" on a closed project).
    void setColumnIcon(int column, const QIcon &icon, RecordFilter shows);
    // Whether the cell shows its column's icon.
    bool showsIcon(int row, int column) const;

    // `defaults` fills the new record before the typed values (a copy of the highlighted row).
    void beginInsert(const std::function<void(Record &)> &defaults = {});
    void beginChange();
    void deleteCurrent();
    // Writes the row being edited; false (editors kept) when it was refused.
    bool commitEdit();
    void cancelEdit();
    bool isEditing() const { return !mEditors.empty(); }
    // The editors of the row being edited, in the order of the editable columns.
    const std::vector<QLineEdit *> &editors() const { return mEditors; }

signals:
    // A row was written or deleted: the table differs from what the list read before.
    void recordsChanged();

protected:
    void enterOnRows() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    Table &table() { return *mTable; }
    const WindowContext &context() const { return mContext; }

private:
    void openEditors(int row, const Record &values);
    void closeEditors();
    bool readEditors(Record &record);
    bool checkEditors(const Record &record);
    QString captionOf(std::size_t editor);
    void refuse(std::size_t editor, const QString &text);
    bool editable() const;

    WindowContext mContext;
    InPlaceEditing mEditing;
    ListMode mMode;
    std::unique_ptr<Table> mTable;
    std::unique_ptr<KeyOrder> mIdentity;
    std::vector<QLineEdit *> mEditors;
    std::function<void(Record &)> mDefaults;
    bool mInserting = false;
    std::unique_ptr<Record> mEdited; // the record being changed, as read
    QPushButton *mInsertButton = nullptr;
    QPushButton *mChangeButton = nullptr;
    QPushButton *mDeleteButton = nullptr;
};

// Runs a list in select mode, modal, at the place where `field` holds `value` (when not blank): the
// record the user chose; nullopt when the list could not open or was closed without a choice.
std::optional<Record> runSelection(InPlaceListWindow &window, Field field, const QString &value);

// Sets the left-aligned, clipped text into a text field, cut to what the field holds.
void setFieldCut(Record &record, int field, const QString &text);

} // namespace kovrida
