#include "output/mail/MailMessage.h"

#include <QRegularExpression>

namespace kovrida {

QStringList MailMessage::envelopeRecipients() const
{
    QStringList all;
    for (const QStringList *list : {&recipients, &copies, &blindCopies}) {
        for (const QString &address : *list)
            all.append(mailboxOf(address));
    }
    return all;
}

QStringList addressList(const QString &field)
{
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    QStringList addresses;
    for (const QString &part : field.split(separators)) {
        if (const QString address = part.trimmed(); !address.isEmpty())
            addresses.append(address);
    }
    return addresses;
}

QString mailboxOf(const QString &address)
{
    const qsizetype open = address.lastIndexOf(u'<');
    const qsizetype close = address.lastIndexOf(u'>');
    if (open >= 0 && close > open)
        return address.mid(open + 1, close - open - 1).trimmed();
    return address.trimmed();
}

} // namespace kovrida
