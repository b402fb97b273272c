#include "directories/BikImportScratchFile.h"

#include "shell/NewIdentifier.h"

#include <QDir>
#include <QFile>

namespace kovrida {

BikImportScratchFile::BikImportScratchFile(const QString &temporaryFolder)
    : mPath(QDir(temporaryFolder).filePath(newIdentifier() + QStringLiteral(".tmp")))
{
    remove();
}

BikImportScratchFile::~BikImportScratchFile()
{
    remove();
}

void BikImportScratchFile::remove() const
{
    QFile::remove(mPath);
}

} // namespace kovrida
