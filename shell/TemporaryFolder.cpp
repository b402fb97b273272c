/*
 * Returns the "RAM" folder when it names an existing directory, otherwise the system's temporary
 * path, each through withTrailingSeparator.
 */
#include "shell/TemporaryFolder.h"

#include "shell/FileNameParts.h"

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
