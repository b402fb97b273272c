#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace kovrida {

// The buttons of message boxes. Their captions carry the keyboard accelerators ("&1." is typed as 1).
enum class StandardButton { Ok, Yes, No, Abort, Retry, Ignore, Cancel, Help, Close };

// The Russian caption of a button: the locale's standard captions ("&OK", "&1. Да", "&2. Нет", ...)
// and "&1. Закрыть", the single button of the program's own information messages.
QString buttonCaption(StandardButton button);

// The captions of several buttons, in the order given.
QStringList buttonCaptions(std::initializer_list<StandardButton> buttons);

} // namespace kovrida
