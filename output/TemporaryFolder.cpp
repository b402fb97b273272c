#include "output/TemporaryFolder.h"

#include "output/FileNameParts.h"

#include <QDir>
#include <QFileInfo>

namespace kovrida {

QString temporaryFolder(const std::optional<QString> &ramFolder)
{
    if (ramFolder && QFileInfo(*ramFolder).isDir())
        return withTrailingSeparator(*ramFolder);
    return withTrailingSeparator(QDir::tempPath());
}

} // namespace kovrida
