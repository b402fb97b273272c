#pragma once

#include <QString>

namespace kovrida {

// The parts of a file name; put together in this order they give the name back.
// "C:\Docs\plat.01.doc" has the drive "C:", the folder "\Docs\", the name "plat.01" and the
// extension ".doc". Both "/" and "\" separate folders; a name that begins with a dot (".profile")
// has no extension.
struct FileNameParts {
    QString drive;      // a letter and a colon, or empty
    QString folder;     // up to and with the last separator, or empty
    QString name;       // without the extension
    QString extension;  // from the last dot of the name, with the dot, or empty

    static FileNameParts split(const QString &fileName);
};

// One part of a file name: 1 the drive, 2 the folder, 3 the name; any other number the extension.
QString fileNamePart(const QString &fileName, int part);

// The folder with a separator at its end, added when missing; an empty folder stays empty.
QString withTrailingSeparator(const QString &folder);

} // namespace kovrida
