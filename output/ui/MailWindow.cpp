#include "output/ui/MailWindow.h"

#include "framework/MessageBox.h"
#include "output/mail/EmailAddress.h"
#include "output/mail/MailMessage.h"
#include "output/mail/MailMessages.h"
#include "output/ui/MailSendJob.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

constexpr int kAddressLength = 120;
constexpr int kSubjectLength = 120;

} // namespace

QLineEdit *mailLineField(const QString &name, int maxLength, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    return field;
}

MailWindow::MailWindow(SmtpSettings smtp, StorePaths paths, MessageBox &box, QWidget *parent)
    : QDialog(parent), mBox(box), mSender(mailLineField(u"sender"_s, kAddressLength, this)),
      mRecipient(mailLineField(u"recipient"_s, kAddressLength, this)), mCopy(mailLineField(u"copy"_s, kAddressLength, this)),
      mSubject(mailLineField(u"subject"_s, kSubjectLength, this)), mSmtp(std::move(smtp)),
      mJob(new MailSendJob(std::move(paths), box, this))
{
    connect(mJob, &MailSendJob::finished, this, &MailWindow::sent);
}

DialogButtons MailWindow::sendButtons(const QString &helpTopic)
{
    DialogButtons buttons = DialogButtons::forOperation(this, helpTopic);
    buttons.ok->setObjectName(QStringLiteral("send"));
    buttons.cancel->setObjectName(QStringLiteral("cancel"));
    mSend = buttons.ok;
    connect(buttons.ok, &QPushButton::clicked, this, &MailWindow::send);
    return buttons;
}

bool MailWindow::refuse(const QString &text, QWidget *field)
{
    mBox.show(mailInputRequest(text));
    field->setFocus();
    return false;
}

bool MailWindow::checkAddresses()
{
    if (!isAcceptableAddress(mSender->text()))
        return refuse(kBadSenderText, mSender);
    if (!isAcceptableAddress(mRecipient->text()))
        return refuse(kBadRecipientText, mRecipient);
    return true;
}

std::optional<MailMessage> MailWindow::composeMessage(const QString &body, const QString &file)
{
    MailMessage message;
    message.sender = mSender->text().trimmed();
    message.recipients = addressList(mRecipient->text());
    message.copies = addressList(mCopy->text());
    message.subject = mSubject->text();
    message.body = body;
    if (file.isEmpty())
        return message;
    QFile attachment(file);
    if (!attachment.open(QIODevice::ReadOnly)) {
        sent({MailResult::FormatProblem, attachment.errorString() + u": "_s + file});
        return std::nullopt;
    }
    message.attachments.push_back({QFileInfo(file).fileName(), attachment.readAll()});
    return message;
}

void MailWindow::startSending(MailMessage message)
{
    if (!mSmtp.isComplete()) {
        mBox.show(mailNotConfiguredRequest());
        return;
    }
    if (!mJob->start([smtp = mSmtp, message = std::move(message)](const MailSendOptions &options) { return sendMail(smtp, message, options); }))
        return;
    if (mSend)
        mSend->setEnabled(false);
}

void MailWindow::sent(const MailOutcome &outcome)
{
    if (mSend)
        mSend->setEnabled(true);
    if (const auto failure = mailOutcomeRequest(outcome)) {
        mBox.show(*failure);
        return;
    }
    messageSent();
}

} // namespace kovrida
