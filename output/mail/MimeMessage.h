#pragma once

#include <QByteArray>

class QDateTime;

namespace kovrida {

struct MailMessage;

// The message as it travels (RFC 5322 with MIME): headers From, Reply-To (the sender), To, Cc,
// Subject, Date (`date`), Message-ID, and Disposition-Notification-To when a read receipt is asked
// for; no Bcc. Texts that are not plain ASCII (names, the subject, file names) are encoded as UTF-8.
// The body is UTF-8 text with CR LF line ends, in base64; with attachments the message is
// multipart/mixed, each file in base64 with its name and a type taken from its extension.
QByteArray mimeMessage(const MailMessage &message, const QDateTime &date);

} // namespace kovrida
