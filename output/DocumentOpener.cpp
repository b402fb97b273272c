#include "output/DocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace kovrida {

bool openWithDesktop(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace kovrida
