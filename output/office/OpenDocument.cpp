#include "output/office/OpenDocument.h"

#include <QDesktopServices>
#include <QUrl>

namespace kovrida {

bool openDocument(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace kovrida
