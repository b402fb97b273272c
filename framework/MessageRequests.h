#pragma once

#include "framework/MessageBox.h"

#include <QString>

namespace kovrida {

// A message of the program's own with the single button "&1. Закрыть", captioned "Сообщение".
MessageBoxRequest noticeRequest(const QString &text, MessageIcon icon);

// A question with the buttons "&1. Да" and "&2. Нет"; the first answers yes.
MessageBoxRequest questionRequest(const QString &text, const QString &title = QStringLiteral(u"Вопрос"));

} // namespace kovrida
