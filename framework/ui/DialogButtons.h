#pragma once

#include <QString>

#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace kovrida {

// The row of buttons at the foot of a dialog, to the right: the action (the default button, pressed
// by Enter), the cancel button, which rejects the dialog, and "Справка", which opens the help topic
// that F1 opens anywhere in the dialog.
struct DialogButtons {
    // The row of the small dialogs and of the order form: "Да" (tip "Выполнить операцию"), which
    // accepts the dialog, "Нет" (tip "Отменить операцию") and "Справка" (tip "Справка [F1]").
    DialogButtons(QDialog *dialog, const QString &helpTopic);

    // The row of a window that runs a long operation: "Выполнить операцию", which the window connects
    // to its operation, "Нет" (tip "Отказаться от выполнения операции") and "Справка".
    static DialogButtons forOperation(QDialog *dialog, const QString &helpTopic);

    // The row of a record form: "Да" (tip "Выполнить операцию"), which the form connects to its
    // saving, "Нет" (tip "Отменить операцию") and "Справка" without a tip, hidden until the form
    // names its topic with setHelpTopic().
    static DialogButtons forForm(QDialog *dialog);

    // Makes "Справка" and F1 open `topic`, and shows the button.
    void setHelpTopic(const QString &topic) const;

    QPushButton *ok;
    QPushButton *cancel;
    QPushButton *help;
    QHBoxLayout *row; // to be added to the dialog's layout

private:
    struct Texts {
        QString ok, okTip, cancel, cancelTip, helpTip;
    };
    DialogButtons(QDialog *dialog, const Texts &texts);

    QDialog *mDialog;
};

// A button of a window's own row, with its tool tip and object name.
QPushButton *rowButton(const QString &text, const QString &tip, const QString &name, QDialog *dialog);

// The row of buttons of a tool window, at the right: the window's own `buttons`, then "Закрыть" (tip
// "Закрыть окно", object "close"), which rejects the dialog, and "Справка" (tip "Справка", object
// "help"), which opens `helpTopic` as F1 does anywhere in the window.
QHBoxLayout *toolButtonRow(QDialog *dialog, const QString &helpTopic, std::initializer_list<QPushButton *> buttons);

} // namespace kovrida
