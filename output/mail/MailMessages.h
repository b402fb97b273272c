#pragma once

#include "framework/MessageBox.h"

#include <optional>

namespace kovrida {

struct MailOutcome;

// The messages of a message that was not sent, captioned "Сообщение не отправлено".

// An address or the text the user must correct first (button "Исправить").
MessageBoxRequest mailInputRequest(const QString &text);
inline const QString kBadSenderText = QStringLiteral(u" Указан некорректный адрес e-mail отправителя !");
inline const QString kBadRecipientText = QStringLiteral(u" Указан некорректный адрес e-mail получателя !");
inline const QString kEmptyMessageText = QStringLiteral(u" Вы забыли ввести сообщение !");

// The result of sending (button "&1. Закрыть"): the program's text for codes 1, 2 and 99 with what
// the mail library said on the next line; nullopt when it was sent.
std::optional<MessageBoxRequest> mailOutcomeRequest(const MailOutcome &outcome);

// Nothing is sent before the mail server is set: where to set it.
MessageBoxRequest mailNotConfiguredRequest();

} // namespace kovrida
