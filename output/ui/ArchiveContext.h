#pragma once

#include "framework/ui/WindowContext.h"
#include "output/DateDialogContext.h"
#include "output/office/OpenDocument.h"

#include <QString>

#include <functional>

namespace kovrida {

// Shows a document to the user; whether it could.
using DocumentOpener = std::function<bool(const QString &file)>;

// What the windows of the report archive work with.
struct ArchiveContext {
    WindowContext window;          // the archive's table opens through its session; messages go to its box
    DateDialogContext dates;       // the working date: the date of archiving, the list's period and calendars
    QString temporaryFolder;       // ends with a separator (temporaryFolder())
    DocumentOpener showDocument = openDocument; // the desktop's program for the kind of file
};

} // namespace kovrida
