#include "output/FileNameParts.h"

namespace kovrida {

namespace {

enum Part { Drive = 1, Folder = 2, Name = 3 };

constexpr qsizetype kDriveLength = 2;  // "C:"

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

bool startsWithDrive(const QString &fileName)
{
    return fileName.size() >= kDriveLength && fileName[1] == u':' && fileName[0].isLetter()
        && fileName[0].unicode() < 0x80;
}

} // namespace

FileNameParts FileNameParts::split(const QString &fileName)
{
    FileNameParts parts;
    qsizetype rest = 0;
    if (startsWithDrive(fileName)) {
        parts.drive = fileName.first(kDriveLength);
        rest = kDriveLength;
    }
    qsizetype nameStart = fileName.size();
    while (nameStart > rest && !isSeparator(fileName[nameStart - 1]))
        --nameStart;
    parts.folder = fileName.sliced(rest, nameStart - rest);
    const QString baseName = fileName.sliced(nameStart);
    const qsizetype dot = baseName.lastIndexOf(u'.');
    const bool hasExtension = dot > 0;
    parts.name = hasExtension ? baseName.first(dot) : baseName;
    parts.extension = hasExtension ? baseName.sliced(dot) : QString();
    return parts;
}

QString fileNamePart(const QString &fileName, int part)
{
    const FileNameParts parts = FileNameParts::split(fileName);
    switch (part) {
    case Drive:
        return parts.drive;
    case Folder:
        return parts.folder;
    case Name:
        return parts.name;
    default:
        return parts.extension;
    }
}

QString withTrailingSeparator(const QString &folder)
{
    if (folder.isEmpty() || isSeparator(folder.back()))
        return folder;
    return folder + u'/';
}

} // namespace kovrida
