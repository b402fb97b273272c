#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace kovrida {

// A file sent with a message: the name the recipient sees and its bytes.
struct MailAttachment {
    QString fileName;
    QByteArray bytes;
};

// One e-mail as the program sends it. An address is "box@domain" or "Name <box@domain>"; the
// blind copies go only to the server (the envelope), never into the headers.
struct MailMessage {
    QString sender;                  // also the reply address
    QStringList recipients;
    QStringList copies;
    QStringList blindCopies;
    QString subject;
    QString body;                    // plain text, sent as UTF-8
    bool readReceipt = false;        // asks the recipient's program for a read notification
    std::vector<MailAttachment> attachments;

    // Every address the server is to deliver to: recipients, copies and blind copies.
    QStringList envelopeRecipients() const;
};

// The addresses of a field the user typed: split at "," and ";", trimmed, empty ones dropped.
QStringList addressList(const QString &field);

// The mailbox of an address: "box@domain" of "Name <box@domain>", the trimmed text otherwise.
QString mailboxOf(const QString &address);

} // namespace kovrida
