#pragma once

#include "output/CheckParol.h"

#include <QDialog>

class QLineEdit;

namespace kovrida {

// The window of CheckParol, "Для просмотра отчета введите пароль": the tab " Общие" with "&Пароль"
// (up to 20 characters), the confirming button (Enter) and "Справка". Esc or closing the window
// confirms nothing.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget *parent = nullptr);

    QLineEdit *password() const { return mPassword; }

private:
    QLineEdit *mPassword;
};

// The prompt CheckParol asks: the window above, modal over `parent`.
PasswordPrompt passwordDialogPrompt(QWidget *parent);

} // namespace kovrida
