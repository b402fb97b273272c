#pragma once

#include "framework/ui/WindowContext.h"
#include "store/Record.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace kovrida {

class DisplayPicture;
class Table;
struct MessageContext;
struct TableDef;

// How a check box or a drop list keeps its number in the record: a whole integer field, or a part
// of one (a digit of packed options).
struct ControlValue {
    std::function<std::int64_t(const Record &record)> read;
    std::function<void(Record &record, std::int64_t value)> write;
};

// The numbers a check box stores when checked and when not.
struct CheckValues {
    std::int64_t on = 1;
    std::int64_t off = 0;
};

// How the edit fields of a form look in view mode: greyed out, or read-only so that their text can
// still be selected and copied.
enum class ViewOnlyText { Disabled, ReadOnly };

// The controls of a record form bound to the fields of its record, as a QDataWidgetMapper that
// submits by hand would bind them, with the store's Record as the model: loading and reading them,
// view mode, whether the user changed anything (and the question before such changes are thrown
// away), the record primed for an insert, and the keys every form shares: Ctrl+Enter in a multi-line
// field saves (saveRequested()), and the decimal key of the numeric keypad types "." in the edits
// that take dates and amounts, whatever the keyboard layout gives it (a keypad Delete, as the
// decimal key sends with Num Lock off, too).
//
// The form owns the binding and its controls; the binding goes before the table.
class RecordBinding : public QObject {
    Q_OBJECT
public:
    // `table` holds the form's record (the primed one of an insert, see holdPrimed()); it must outlive
    // the binding.
    RecordBinding(WindowContext context, Table &table);
    // Takes a primed record still held out of the file again.
    ~RecordBinding() override;

    // The whole integer field (BYTE, USHORT...) as the value of a check box or a drop list. Throws
    // std::invalid_argument for a field of another type.
    static ControlValue wholeNumber(const TableDef &table, int field);

    // An edit that shows the field through the picture (its width limits a text, a number stands
    // right). `label` (without its "&") names the field when what the user typed does not read.
    void bindField(QLineEdit *edit, int field, const DisplayPicture &picture, const QString &label);
    // A multi-line edit for a text field or memo; Ctrl+Enter in it saves. `label` names the field in
    // the messages about it.
    void bindText(QPlainTextEdit *edit, int field, const QString &label = {});
    // A check box, checked when the value is anything but `values.off`.
    void bindCheckBox(QCheckBox *box, ControlValue value, CheckValues values = {});
    // A drop list whose items carry the numbers stored (as qlonglong): it shows the item of the stored
    // number (none when no item has it).
    void bindChoice(QComboBox *list, ControlValue value);
    // Ctrl+Enter in a multi-line edit of the form's own saves.
    void saveOnCtrlEnter(QPlainTextEdit *edit);
    // The decimal key of the keypad types "." in `edit` (bindField() does it for number and date pictures).
    void typePointOnKeypad(QLineEdit *edit);

    // The control bound first; nullptr before any.
    QWidget *firstControl() const;

    void load(const Record &record) const;
    // Puts the values of the controls into `record`. A control writes only what the user changed: a
    // number a check box or a drop list has no state for stays as it was. Returns the first edit whose
    // text does not read, the record keeping the fields read before it; nullptr when all read.
    const QLineEdit *collect(Record &record) const;
    // Reads one bound edit into `record`; false when its text does not read.
    bool collectField(const QLineEdit *edit, Record &record) const;
    // Shows that `edit` does not read (" Неверное значение в поле «Сумма» !| Ожидается ...") and
    // puts the focus on it.
    void warnUnread(const QLineEdit *edit) const;
    // Shows that a field holds a value it cannot keep, naming it by its label (by its name in the
    // table when no control shows it), and puts the focus on its control.
    void warnBadValue(const BadValue &bad) const;
    // A warning of the form ("Внимание !").
    void warn(const QString &text) const;

    // The record as the form shows it, to tell whether the user changed it; nullopt when its fields
    // did not read.
    void setShown(std::optional<Record> shown);
    // Whether the form may be left: the record as the controls give it now (nullopt when a field does
    // not read) is the one shown, or the user agreed to lose the changes ("Изменения будут потеряны!",
    // about the file of `context`).
    bool mayDiscard(const std::optional<Record> &typed, const MessageContext &context) const;

    // View mode: the bound controls can change nothing (check boxes and drop lists are disabled,
    // edits as `text` says), `ok` is hidden, and `cancel` reads "Закрыть" and takes Enter and the focus.
    void showViewOnly(ViewOnlyText text, QPushButton *ok, QPushButton *cancel) const;

    // The table's record was primed (numbered and added) for an insert: until released it is taken
    // out of the file again when the form is cancelled (dropPrimed()) or goes.
    void holdPrimed() { mPrimedHeld = true; }
    // The insert was saved: the record stays.
    void releasePrimed() { mPrimedHeld = false; }
    // Takes the held primed record out of the file again (the next insert gets its number).
    void dropPrimed();

signals:
    // Ctrl+Enter in a multi-line field.
    void saveRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Control; // a bound control and how it keeps its field

    const Control &controlOf(const QLineEdit *edit) const;
    bool collectControl(const Control &control, Record &record) const;

    WindowContext mContext;
    Table &mTable;
    std::vector<Control> mControls;
    std::optional<Record> mShown;
    bool mPrimedHeld = false;
};

} // namespace kovrida
