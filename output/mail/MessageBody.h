#pragma once

#include <QString>

class QDateTime;

namespace kovrida {

// The body of a message the program sends: the user's text, two line breaks, a line of 47 "-", two
// line breaks and "Дата и время отправки сообщения: dd.mm.yyyy (hh:mm:ss) " of `sentAt`.
QString signedMessageBody(const QString &text, const QDateTime &sentAt);

} // namespace kovrida
