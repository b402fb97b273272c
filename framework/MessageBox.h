#pragma once

#include <QString>
#include <QStringList>

namespace kovrida {

enum class MessageIcon { Information, Question, Warning, Error };

// One message for the user.
struct MessageBoxRequest {
    QString title;            // caption, e.g. "Сообщение"
    QString text;             // "|" starts a new line
    MessageIcon icon = MessageIcon::Information;
    QStringList buttons;      // e.g. {"&1. Да", "&2. Нет"}; empty means {"&1. Закрыть"}
    int defaultButton = 0;    // pressed by Enter; Esc and closing the box press the last button

    // The captions of the buttons the box shows: `buttons`, or the single "&1. Закрыть".
    QStringList shownButtons() const;
};

// How any message reaches the user: a dialog in the program, a script in tests and the command line.
class MessageBox {
public:
    virtual ~MessageBox() = default;

    // Shows one message and waits for the answer: the 0-based index of the button pressed.
    virtual int show(const MessageBoxRequest &request) = 0;
};

} // namespace kovrida
