#include "output/office/OpenDocument.h"

#include "output/office/OfficeRun.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kovrida {

bool openDocument(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool openInLibreOffice(const QString &path)
{
    const QString program = QStandardPaths::findExecutable(OfficeRunOptions{}.program);
    return !program.isEmpty() && QProcess::startDetached(program, {QStringLiteral("--norestore"), path});
}

} // namespace kovrida
