#pragma once

#include <QString>

namespace kovrida {

// Opens the file for the user in the program the desktop associates with its kind; returns
// whether the desktop took it. Needs the program's GUI application object.
bool openDocument(const QString &path);

} // namespace kovrida
