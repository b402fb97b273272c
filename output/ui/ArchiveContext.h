#pragma once

#include "framework/ui/WindowContext.h"
#include "output/DateDialogContext.h"

#include <QString>

#include <functional>

namespace kovrida {

// Shows a document to the user with the program the desktop opens its kind of file with.
using DocumentOpener = std::function<void(const QString &file)>;

// The desktop's way: the file's program, started on its own.
void openWithDesktop(const QString &file);

// What the windows of the report archive work with.
struct ArchiveContext {
    WindowContext window;          // the archive's table opens through its session; messages go to its box
    DateDialogContext dates;       // the working date: the date of archiving, the list's period and calendars
    QString temporaryFolder;       // ends with a separator (temporaryFolder())
    DocumentOpener openDocument = openWithDesktop;
};

} // namespace kovrida
