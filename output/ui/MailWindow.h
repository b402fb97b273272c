#pragma once

#include "framework/ui/DialogButtons.h"
#include "output/mail/SmtpSettings.h"
#include "store/StorePaths.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kovrida {

class MailSendJob;
class MessageBox;
struct MailMessage;
struct MailOutcome;

// The base of the program's e-mail windows: the address and subject fields, their checks and the
// sending on a thread of its own through the user's SMTP server. What the user must correct is
// said before any connection is made, with the focus on the field at fault; a failed send is said
// and leaves the window with its texts; a message sent calls messageSent().
class MailWindow : public QDialog {
    Q_OBJECT
protected:
    MailWindow(SmtpSettings smtp, StorePaths paths, MessageBox &box, QWidget *parent);

    // Shows the message of a field to correct, gives it the focus; false.
    bool refuse(const QString &text, QWidget *field);
    // The sender and the recipient pass the address check.
    bool checkAddresses();
    // The message from the fields (sender, recipients, copies, subject) for the body `body`; when
    // `file` is given it is attached, and when it cannot be read the user is told and nullopt returned.
    std::optional<MailMessage> composeMessage(const QString &body, const QString &file = {});
    // Sends `message` unless the SMTP settings are missing (the user is told where to set them) or a
    // message is on its way.
    void startSending(MailMessage message);
    // The user asked to send ("send" button).
    virtual void send() = 0;
    virtual void messageSent() = 0;

    // The window's button row with help `helpTopic`: "send" (disabled while a message is on its way)
    // calls send(), "cancel" closes the window.
    DialogButtons sendButtons(const QString &helpTopic);

    MessageBox &mBox;
    QLineEdit *mSender;
    QLineEdit *mRecipient;
    QLineEdit *mCopy;
    QLineEdit *mSubject;

private:
    void sent(const MailOutcome &outcome);

    SmtpSettings mSmtp;
    MailSendJob *mJob;
    QPushButton *mSend = nullptr;
};

// A line field named `name` that takes at most `maxLength` characters.
QLineEdit *mailLineField(const QString &name, int maxLength, QWidget *parent);

} // namespace kovrida
