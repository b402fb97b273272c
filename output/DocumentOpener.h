#pragma once

#include <QString>

#include <functional>

namespace kovrida {

// Opens a file for the user; whether it could. Windows take one so that tests can see what would
// be opened without starting a viewer.
using DocumentOpener = std::function<bool(const QString &path)>;

// Opens the file with the program the desktop associates with its kind.
bool openWithDesktop(const QString &path);

} // namespace kovrida
