#pragma once

#include "framework/FormRequest.h"
#include "framework/ui/DialogButtons.h"
#include "framework/ui/RecordBinding.h"
#include "framework/ui/WindowContext.h"
#include "store/Field.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace kovrida {

class KeyOrder;
class Table;
struct TableDef;


// The window captions of a form by request, which name the operation: "Добавить новый проект ?",
// "Изменить проект ?", "Просмотр проекта".
struct FormCaptions {
    QString insert;
    QString change;
    QString view;
};

// An item of a drop list: the number stored and the text shown.
struct ChoiceItem {
    std::int64_t value;
    QString caption;
};

// The base of every form: one record of one table under a request. A form is described by its
// subclass's constructor (captions, help topic, fields with their pictures) and, where needed, by
// prepare() and check(). The form reads and writes through a table of its own on the session;
// record trouble is shown through the record-handling messages (15 for a duplicate, 7 for a record
// another workstation changed, 10 before changes are thrown away, 11 before a delete), the form's
// own warnings through the window's message box.
//
// Insert primes a new record (cleared, the caller's defaults, numbered and added at once, so the
// user sees its number) and saves it over the primed one; cancelling deletes the primed record
// again (so does destroying the window before the request ended). Change and view read the record
// again by the table's identity key. Delete asks and deletes without showing the window. In view
// mode every bound control (edits, check boxes, drop lists) is disabled, "Да" is hidden and the
// cancel button reads "Закрыть". The fields may stand on tab pages; they scroll (the buttons below
// them stay in view) when the form is larger than the screen, and the form opens no larger than it.
// Ctrl+Enter in a multi-line field saves; in number and date fields the decimal key of the
// keypad types "." whatever the keyboard layout; F1 opens the help topic.
class FormWindow : public QDialog {
    Q_OBJECT
public:
    // Throws std::logic_error for a table without an identity key (a form must find its record again).
    FormWindow(WindowContext context, const TableDef &table, FormRequest request, QWidget *parent = nullptr);
    ~FormWindow() override;

    // Begins the request on `current` (the record the caller highlights; not used by insert, which
    // calls `defaults` on the cleared record before numbering it). True when the window is to be
    // shown; false when the request has ended already (deleted, refused, or the record could not be
    // read or primed, which the user has been told), completed() says which.
    bool start(const Record *current, const std::function<void(Record &)> &defaults = {});

    FormRequest request() const { return mRequest; }
    // Whether the request was carried out (saved or deleted).
    bool completed() const { return mCompleted; }
    // The record as the request left it: as saved or deleted, else as read or primed.
    const Record &record() const { return *mRecord; }

    // Reads the fields, checks them and saves the record ("Да"); in view mode only closes. The window
    // stays open, with a message, when a field does not read, a check fails or the store refuses.
    void save();
    // Cancels ("Нет", Esc, closing the window): asks first when a field was changed; deletes the
    // primed record of an insert.
    void reject() override;

protected:
    void setCaptions(FormCaptions captions);
    void setHelpTopic(const QString &topic);

    // An edit field for a table field, shown and read through the display picture; `label` may
    // carry a "&" accelerator. Throws std::invalid_argument for a picture the field cannot have, and
    // std::logic_error for a field of another table.
    // `beside`, when given, stands to the right of the edit (a button that fills the field).
    QLineEdit *addField(const QString &label, Field field, const QString &picture, QWidget *beside = nullptr);
    // A multi-line edit for a text field or memo.
    QPlainTextEdit *addTextArea(const QString &label, Field field, QWidget *beside = nullptr);
    // A check box for an integer field (BYTE, USHORT...), checked when the field holds anything but
    // `values.off`; a check box keeps the field as it was until the user changes the box. The caption
    // may carry a "&" accelerator.
    QCheckBox *addCheckBox(const QString &caption, Field field, CheckValues values = {});
    QCheckBox *addCheckBox(const QString &caption, ControlValue value, CheckValues values = {});
    // A drop list for an integer field: it shows the item of the stored number (none when no item has
    // it) and stores the number of the item the user picks.
    QComboBox *addChoice(const QString &label, Field field, const std::vector<ChoiceItem> &items);
    QComboBox *addChoice(const QString &label, ControlValue value, const std::vector<ChoiceItem> &items);
    // The edit controls above, made without a row, for the caller to lay out (a grid in a group that
    // addSection() adds); they still take part in reading, saving, the tab order and view mode.
    QLineEdit *createField(const QString &label, Field field, const QString &picture);
    QCheckBox *createCheckBox(const QString &caption, ControlValue value, CheckValues values = {});
    // The whole field as the value of a check box or a drop list.
    ControlValue fieldValue(Field field) const;
    // Starts a tab page (" &1. Общие": Alt with the digit, or Ctrl+Tab, switches to it); the rows added
    // after it go on that page.
    void addTab(const QString &caption);
    // A row across the form: a group of controls made with the create functions, a note, or a group of
    // the form's own controls, which `firstControl` (a radio button) brings into the tab order.
    void addSection(QWidget *section, QWidget *firstControl = nullptr);
    // A row of the form's own controls (a kind picked from a list of its own, a colour), which show
    // and read their fields in loadControls() and collectControls(); they take their place in the
    // tab order among the fields.
    void addRow(const QString &label, QWidget *edit, QWidget *beside = nullptr);

    // Fills in what a record still lacks once primed or read, before the window shows it (the date
    // of a new project). Does nothing by default.
    virtual void prepare(Record &record);
    // The form's own checks of the record about to be saved: the message to show when one fails.
    virtual std::optional<QString> check(const Record &record) const;
    // Whether to save a record that passed the checks but that the form has doubts about (it asks
    // the user); true by default. False keeps the window open.
    virtual bool confirmSave(const Record &record);
    // The form's own controls show the record (after the bound fields did)...
    virtual void loadControls(const Record &record);
    // ...and put their values into it, whenever the fields are read (to save, or to see whether
    // anything changed).
    virtual void collectControls(Record &record) const;
    // The form's rules for a record about to be saved, once its fields were read and before it is
    // checked (a name put on one line).
    virtual void complete(Record &record);

    // The record as the controls give it now; nullopt when a field does not read.
    std::optional<Record> typed() const;

private:
    void placeRow(const QString &label, QWidget *edit, QWidget *beside);
    int fieldOf(Field field) const;
    bool primeNew(const std::function<void(Record &)> &defaults);
    bool readAgain(const Record &current);
    void deleteAfterAsking();
    void applyRequest();
    void load(const Record &record);
    const QLineEdit *collect(Record &record) const;
    void failedSave();

    WindowContext mContext;
    FormRequest mRequest;
    std::unique_ptr<Table> mTable;
    std::unique_ptr<KeyOrder> mIdentity;
    std::unique_ptr<Record> mRecord;
    bool mCompleted = false;
    FormCaptions mCaptions;
    RecordBinding mBinding; // after the table, which it may still need as it goes
    std::vector<QWidget *> mTabChain; // the controls of the rows, in their order
    QFormLayout *mFields;
    QFormLayout *mRows; // where new rows go: the form, or the last tab page
    QTabWidget *mTabs = nullptr;
    DialogButtons mButtons;
};

} // namespace kovrida
