#pragma once

#include <QString>

#include <functional>

namespace kovrida {

// Opens a file for the user; whether it could (the program's is openDocument of the office layer).
// Windows take one so that tests can see what would be opened without starting a viewer.
using DocumentOpener = std::function<bool(const QString &path)>;

} // namespace kovrida
