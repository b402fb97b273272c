#pragma once

#include <QString>

namespace kovrida {

// Opens the file for the user in the program the desktop associates with its kind; returns
// whether the desktop took it. Needs the program's GUI application object.
bool openDocument(const QString &path);

// Opens the file for the user in a window of LibreOffice (Writer for a text document, Calc for a
// spreadsheet), which goes on when this program ends; false when LibreOffice cannot be started.
bool openInLibreOffice(const QString &path);

} // namespace kovrida
