#include "output/mail/MimeMessage.h"

#include "output/mail/MailMessage.h"

#include <QDateTime>
#include <QMimeDatabase>
#include <QStringList>
#include <QUuid>

namespace kovrida {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kFold = QByteArrayLiteral("\r\n ");
// An encoded word ("=?UTF-8?B?" + base64 + "?=") stays within 75 characters with 45 bytes of text.
constexpr qsizetype kEncodedWordBytes = 45;
constexpr qsizetype kBase64LineLength = 76;

bool isPlainAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// The text as encoded words, split between characters, folded onto lines of their own.
QByteArray encodedWords(const QString &text)
{
    QByteArrayList words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        i += length - 1;
        if (chunk.size() + character.size() > kEncodedWordBytes) {
            words.append(chunk);
            chunk.clear();
        }
        chunk += character;
    }
    if (!chunk.isEmpty() || words.isEmpty())
        words.append(chunk);
    for (QByteArray &word : words)
        word = QByteArrayLiteral("=?UTF-8?B?") + word.toBase64() + QByteArrayLiteral("?=");
    return words.join(kFold);
}

QByteArray headerText(const QString &text)
{
    return isPlainAscii(text) ? text.toLatin1() : encodedWords(text);
}

QByteArray quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return '"' + escaped.toLatin1() + '"';
}

// "Name <box@domain>" with the name quoted or encoded, or the bare mailbox.
QByteArray addressHeader(const QString &address)
{
    const QString mailbox = mailboxOf(address);
    const qsizetype open = address.lastIndexOf(u'<');
    const QString name = open > 0 ? address.left(open).trimmed().remove(u'"') : QString();
    if (name.isEmpty())
        return mailbox.toLatin1();
    return (isPlainAscii(name) ? quoted(name) : encodedWords(name)) + " <" + mailbox.toLatin1() + '>';
}

QByteArray addressListHeader(const QStringList &addresses)
{
    QByteArrayList parts;
    for (const QString &address : addresses)
        parts.append(addressHeader(address));
    return parts.join(',' + kFold);
}

QByteArray base64Lines(const QByteArray &bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += kBase64LineLength)
        lines += encoded.mid(at, kBase64LineLength) + kCrLf;
    return lines;
}

QByteArray withCrLf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.toUtf8().replace('\n', kCrLf);
}

QByteArray domainOf(const QString &address)
{
    const QString mailbox = mailboxOf(address);
    const qsizetype at = mailbox.lastIndexOf(u'@');
    const QString domain = at >= 0 ? mailbox.mid(at + 1) : QString();
    return isPlainAscii(domain) && !domain.isEmpty() ? domain.toLatin1() : QByteArrayLiteral("localhost");
}

QByteArray textPart()
{
    return QByteArrayLiteral("Content-Type: text/plain; charset=UTF-8") + kCrLf +
           QByteArrayLiteral("Content-Transfer-Encoding: base64") + kCrLf;
}

// The file's name for the headers: plain, or in the UTF-8 form of RFC 2231 (and encoded words
// in the older "name" parameter, which some programs still read).
QByteArray attachmentPart(const MailAttachment &file)
{
    static const QMimeDatabase types;
    const QByteArray type = types.mimeTypeForFile(file.fileName, QMimeDatabase::MatchExtension).name().toLatin1();
    QByteArray part;
    if (isPlainAscii(file.fileName)) {
        part += "Content-Type: " + type + "; name=" + quoted(file.fileName) + kCrLf;
        part += "Content-Disposition: attachment; filename=" + quoted(file.fileName) + kCrLf;
    } else {
        part += "Content-Type: " + type + ";" + kFold + "name=\"" + encodedWords(file.fileName) + '"' + kCrLf;
        part += "Content-Disposition: attachment;" + kFold + "filename*=UTF-8''" + file.fileName.toUtf8().toPercentEncoding() + kCrLf;
    }
    part += "Content-Transfer-Encoding: base64" + kCrLf + kCrLf + base64Lines(file.bytes);
    return part;
}

} // namespace

QByteArray mimeMessage(const MailMessage &message, const QDateTime &date)
{
    QByteArray mime;
    const auto header = [&mime](const char *name, const QByteArray &value) { mime += name + QByteArrayLiteral(": ") + value + kCrLf; };
    header("From", addressHeader(message.sender));
    header("Reply-To", addressHeader(message.sender));
    if (!message.recipients.isEmpty())
        header("To", addressListHeader(message.recipients));
    if (!message.copies.isEmpty())
        header("Cc", addressListHeader(message.copies));
    header("Subject", headerText(message.subject));
    header("Date", date.toString(Qt::RFC2822Date).toLatin1());
    header("Message-ID", '<' + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domainOf(message.sender) + '>');
    if (message.readReceipt)
        header("Disposition-Notification-To", addressHeader(message.sender));
    header("MIME-Version", "1.0");

    const QByteArray body = base64Lines(withCrLf(message.body));
    if (message.attachments.empty()) {
        mime += textPart() + kCrLf + body;
        return mime;
    }
    const QByteArray boundary = "=_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    header("Content-Type", "multipart/mixed; boundary=\"" + boundary + '"');
    mime += kCrLf + "--" + boundary + kCrLf + textPart() + kCrLf + body;
    for (const MailAttachment &file : message.attachments)
        mime += "--" + boundary + kCrLf + attachmentPart(file);
    mime += "--" + boundary + "--" + kCrLf;
    return mime;
}

} // namespace kovrida
