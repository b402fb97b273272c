#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kovrida {

// Asks the user for a password: the text typed and confirmed, or nullopt when the prompt was closed
// any other way.
using PasswordPrompt = std::function<std::optional<QString>()>;

// Whether an archived report whose stored password is `expected` may be shown. Without a password
// (blank) it may, and nobody is asked; otherwise `ask` is asked once and the typed text must equal
// the password, both without their leading and trailing blanks, letter case counting. Shows nothing
// itself: the caller tells the user about a refusal.
bool CheckParol(const QString &expected, const PasswordPrompt &ask);

} // namespace kovrida
