#include "output/ui/ArchiveContext.h"

#include <QDesktopServices>
#include <QUrl>

namespace kovrida {

void openWithDesktop(const QString &file)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace kovrida
