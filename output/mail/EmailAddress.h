#pragma once

#include <QString>

namespace kovrida {

// The program's check of an e-mail address as the user types it (sender, recipient): the text,
// its trailing blanks aside, passes when it is empty, or when it is longer than 2 characters and
// matches both address patterns (a name, "@", a domain and a top-level part of letters). The copy
// field is not checked.
bool isAcceptableAddress(const QString &text);

} // namespace kovrida
