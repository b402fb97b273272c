#include "directories/BikImportFile.h"

#include "directories/BikImportMessage.h"
#include "directories/BikImportScratchFile.h"

#include <QFile>
#include <QFileInfo>

namespace kovrida {

BikImportResult importBikFile(Session &session, MessageBox &box, const QString &chosenPath, BikCountry country,
                              const QString &temporaryFolder, const BikImportControl &control)
{
    BikImportResult refused;
    refused.badFile = true;
    refused.source = bikFileKind(chosenPath);
    // Refused before copying: a huge file is not copied only to be turned down.
    if (const auto problem = bikFileProblem(refused.source, chosenPath)) {
        showImportMessage(box, *problem);
        return refused;
    }
    const BikImportScratchFile copy(temporaryFolder);
    QFile chosen(chosenPath);
    if (!chosen.copy(copy.path())) {
        showImportMessage(box, QStringLiteral(u"Ошибка при копировании файла: ") + chosen.errorString());
        return refused;
    }
    if (!QFileInfo::exists(copy.path())) {
        showImportMessage(box, *bikFileProblem(BikFileKind::Missing, chosenPath));
        return refused;
    }
    // A copy of a read-only file is read-only too; ours must open for writing and go away after.
    QFile::setPermissions(copy.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const BikImportResult result = BikImport(session, box, temporaryFolder, control).run(copy.path(), country);
    if (result.committed())
        showImportSucceeded(box, result.banksBefore, result.banksAfter);
    return result;
}

} // namespace kovrida
