#include "output/mail/MessageBody.h"

#include <QDateTime>

namespace kovrida {

namespace {

constexpr qsizetype kRuleLength = 47;
const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

QString signedMessageBody(const QString &text, const QDateTime &sentAt)
{
    return text + kLineBreak + kLineBreak + QString(kRuleLength, u'-') + kLineBreak + kLineBreak +
           QStringLiteral(u"Дата и время отправки сообщения: ") + sentAt.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" (") + sentAt.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(") ");
}

} // namespace kovrida
