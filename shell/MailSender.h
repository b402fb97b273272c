#pragma once

#include <QString>

namespace kovrida {

class Session;

// The sender address that stands in when nothing better is known: written in Cyrillic letters, it
// has the shape of an address yet fails the address check until the user types a real one.
inline const QString kSenderPlaceholder = QStringLiteral(u"ваш.адрес@почта.рф");

// The preferences value that keeps the user's own sender address.
inline const QString kSavedSenderPreference = QStringLiteral("_FromSEMail_");

// The sender a new message opens with: `savedSender` (the preferences value above); when it is
// empty, the e-mail of the current settings variant's enterprise; when that is empty too (or the
// tables cannot be read), the placeholder.
QString initialMailSender(const QString &savedSender, Session &session);

} // namespace kovrida
