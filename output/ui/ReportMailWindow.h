#pragma once

#include "output/ui/MailWindow.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QTreeWidget;

namespace kovrida {

// A report written in one format for the e-mail: the file made, or why it could not be.
struct ReportAttachment {
    QString filePath;
    QString error;
};

// Writes the report in `format` (a lower-case extension: "pdf", "odt", "png", …) and says where.
using ReportAttachmentMaker = std::function<ReportAttachment(const QString &format)>;

// The window "Отправить отчет по e-mail ?": the report attached in the format the user picks (made
// by the caller's `makeAttachment` whenever the choice changes, and listed with its name and size),
// the addresses, the subject and the text, sent through the user's SMTP server on a thread of its
// own. "Дата и время" adds the time of sending under the text, "Уведомление" asks for a read
// receipt, "Скрытая копия" sends the copy as a blind copy. Formats with no writer on this platform
// (WMF, XPS) are refused with the list of those that work. A message sent closes the window; one
// that failed leaves it with its texts.
class ReportMailWindow : public MailWindow {
    Q_OBJECT
public:
    struct Setup {
        QString reportTitle; // the subject it starts with
        QString sender;
        SmtpSettings smtp;
        StorePaths paths;
        ReportAttachmentMaker makeAttachment;
        QString recipient = {}; // the address it starts with; empty: none
    };

    ReportMailWindow(Setup setup, MessageBox &box, QWidget *parent = nullptr);

private:
    void createFields();
    void makeAttachment();
    void send() override;
    void messageSent() override;

    ReportAttachmentMaker mMakeAttachment;
    QString mAttachmentPath;
    QCheckBox *mAddTime;
    QCheckBox *mReadReceipt;
    QCheckBox *mBlindCopy;
    QPlainTextEdit *mText;
    QTreeWidget *mAttachments;
    QComboBox *mFormat;
};

} // namespace kovrida
