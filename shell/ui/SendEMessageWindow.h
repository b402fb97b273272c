#pragma once

#include "output/ui/MailWindow.h"

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace kovrida {

// What the message is for, as the command that opens the window says.
enum class MessageMode {
    SupportQuestion = 1,  // to the maker's support: the recipient is fixed
    NewsSubscription = 2, // asks for the maker's news: recipient, subject and text are filled in, no file
    FreeMessage = 3,      // any message, every field editable
};

// The window "Отправить сообщение (e-mail) ?": an e-mail from the program with an optional file,
// sent through the user's SMTP server on a thread of its own. The fields are checked before any
// connection is made; a message sent closes the window with a short beep, one that failed leaves
// the window with its texts and says why (through `box`).
class SendEMessageWindow : public MailWindow {
    Q_OBJECT
public:
    struct Setup {
        MessageMode mode = MessageMode::FreeMessage;
        QString recipient; // the address the command gives (empty from the menu's free message)
        QString sender;    // see initialMailSender()
        SmtpSettings smtp;
        StorePaths paths;
    };

    SendEMessageWindow(Setup setup, MessageBox &box, QWidget *parent = nullptr);

    // The mode and the address of a command's argument: "1 support@…", "2 support@…", "3".
    static std::pair<MessageMode, QString> parseArgument(const QString &argument);

private:
    void createFields();
    void fillForMode(const Setup &setup);
    void chooseFile();
    void send() override;
    void messageSent() override;

    MessageMode mMode;
    QLineEdit *mFile;
    QToolButton *mFileButton;
    QPlainTextEdit *mText;
};

} // namespace kovrida
