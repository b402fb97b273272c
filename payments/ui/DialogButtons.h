#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace kovrida {

// The buttons at the foot of the small dialogs of payment orders: "Да" (tip "Выполнить операцию",
// the default), "Нет" (tip "Отменить операцию") and "Справка", which opens the help topic that
// F1 opens anywhere in the dialog. "Да" accepts the dialog, "Нет" rejects it.
struct DialogButtons {
    DialogButtons(QDialog *dialog, const QString &helpTopic);

    QPushButton *ok;
    QPushButton *cancel;
    QPushButton *help;
    QHBoxLayout *row; // to be added to the dialog's layout
};

} // namespace kovrida
