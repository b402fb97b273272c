#pragma once

#include "framework/MessageBox.h"

#include <QString>

namespace kovrida {

// Shows one message of the directory imports: caption "Сообщение", the single button "&1. Закрыть".
void showImportMessage(MessageBox &box, const QString &text, MessageIcon icon = MessageIcon::Warning);

} // namespace kovrida
