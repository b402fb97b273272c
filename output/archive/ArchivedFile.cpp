#include "output/archive/ArchivedFile.h"

#include "store/Fields.h"
#include "store/Record.h"

#include <QDir>

namespace kovrida {

namespace {

const QString kArchiveFolderName = QStringLiteral("RArchive");
const QString kArchivedExtension = QStringLiteral(".arm");

} // namespace

QString archiveFolder(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(kArchiveFolderName);
}

QString archivedFilePath(const QString &dataFolder, const QString &guid)
{
    return QDir(archiveFolder(dataFolder)).filePath(guid + kArchivedExtension);
}

QString archivedFilePath(const QString &dataFolder, const Record &entry)
{
    return archivedFilePath(dataFolder, entry.text(RAR::GUID));
}

bool matchesArchiveSearch(const Record &entry, const QString &search)
{
    if (search.isEmpty())
        return true;
    return (entry.text(RAR::REPORTNAME) + entry.text(RAR::REMARK)).toUpper().contains(search);
}

} // namespace kovrida
