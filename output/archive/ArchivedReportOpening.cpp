#include "output/archive/ArchivedReportOpening.h"

#include "output/NewIdentifier.h"
#include "output/archive/ArchiveFormat.h"
#include "output/archive/ArchivedFile.h"
#include "store/Fields.h"
#include "store/Record.h"

#include <QFile>
#include <QFileInfo>

namespace kovrida {

ArchivedReportCopy copyArchivedReport(const Record &entry, const QString &dataFolder, const QString &temporaryFolder,
                                      const PasswordPrompt &ask)
{
    using Result = ArchivedReportCopy::Result;
    const QString archived = archivedFilePath(dataFolder, entry);
    if (!QFileInfo(archived).isFile())
        return {Result::FileMissing, archived, {}, false};
    if (!CheckParol(entry.text(RAR::PAROL), ask))
        return {Result::WrongPassword, {}, {}, false};
    const qint64 size = QFileInfo(archived).size();
    if (size == 0)
        return {Result::SizeUnknown, {}, {}, false};
    const bool sizeChanged = size != entry.integer(RAR::FSIZE);
    if (entry.integer(RAR::TYPES) != kArchiveFileMark)
        return {Result::OutdatedFormat, {}, {}, sizeChanged};

    const QString copy = temporaryFolder + newIdentifier() + archivedDocumentExtension(static_cast<int>(entry.integer(RAR::VERSION)));
    QFile source(archived);
    if (!source.copy(copy))
        return {Result::CopyFailed, {}, source.errorString(), sizeChanged};
    return {Result::Copied, copy, {}, sizeChanged};
}

} // namespace kovrida
