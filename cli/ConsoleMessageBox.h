#pragma once

#include "framework/MessageBox.h"

#include <QTextStream>

namespace kovrida {

// Messages of a command line that nobody answers: each is printed on the error stream as
// "title: text" ("|" line breaks become new lines), and a question is answered with its last button
// ("&2. Нет"), the answer that changes nothing.
class ConsoleMessageBox : public MessageBox {
public:
    explicit ConsoleMessageBox(QTextStream &err) : mErr(err) {}
    int show(const MessageBoxRequest &request) override;

private:
    QTextStream &mErr;
};

// A message as lines of text: "|" breaks the line; blanks around the lines and blank lines go.
QString plainText(const QString &message);

} // namespace kovrida
