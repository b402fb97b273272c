#pragma once

#include "framework/MessageBox.h"

#include <QPointer>
#include <QWidget>

namespace kovrida {

// The program's message box, a modal QMessageBox over the parent window. The buttons keep their
// accelerators ("&1. Да" is pressed by typing 1), Enter presses the default button, Esc and closing
// the box press the last one. A "|" in the text starts a new line; the text is shown as plain text.
class WidgetMessageBox : public MessageBox {
public:
    explicit WidgetMessageBox(QWidget *parent = nullptr);

    // May be called from any thread: the box is shown by the GUI thread, whose event loop must be
    // running, while the caller waits.
    int show(const MessageBoxRequest &request) override;

private:
    int showOnGuiThread(const MessageBoxRequest &request);

    QPointer<QWidget> mParent;
};

} // namespace kovrida
