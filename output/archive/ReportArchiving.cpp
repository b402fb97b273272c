#include "output/archive/ReportArchiving.h"

#include "output/NewIdentifier.h"
#include "output/archive/ArchivedFile.h"
#include "output/report/ReportExport.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kovrida {

namespace {

using Result = ArchivingOutcome::Result;

// The document of the report's pages in the entry's format; removed when the object goes.
class TemporaryDocument {
public:
    TemporaryDocument(const QString &folder, const QString &guid, ArchiveFormat format)
        : mFile(folder + guid + archivedDocumentExtension(static_cast<int>(format)))
    {
    }
    ~TemporaryDocument() { QFile::remove(mFile); }
    TemporaryDocument(const TemporaryDocument &) = delete;
    TemporaryDocument &operator=(const TemporaryDocument &) = delete;

    const QString &file() const { return mFile; }

private:
    QString mFile;
};

// Copies the document over any older file of the name; the system's error text when it fails.
QString copyIntoArchive(const QString &document, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QFile source(document);
    if (!source.copy(target))
        return source.errorString();
    return {};
}

void fillRecord(Record &record, const Report &report, const ArchiveEntry &entry, const ArchivePlace &place,
                const QString &guid, qint64 size)
{
    record.setInteger(RAR::CDATE, place.date);
    record.setInteger(RAR::CTIME, place.time);
    record.setText(RAR::REPORTNAME, entry.reportName);
    record.setText(RAR::GUID, guid);
    record.setText(RAR::REMARK, entry.remark);
    record.setInteger(RAR::VERSION, static_cast<int>(entry.format));
    record.setInteger(RAR::FSIZE, size);
    record.setInteger(RAR::FPAGE, static_cast<std::int64_t>(report.pages.size()));
    record.setText(RAR::PAROL, entry.password);
    record.setInteger(RAR::TYPES, kArchiveFileMark);
}

} // namespace

ArchivingOutcome archiveReport(Session &session, const Report &report, const ArchiveEntry &entry, const ArchivePlace &place)
{
    const QString guid = newIdentifier();
    const TemporaryDocument document(place.temporaryFolder, guid, entry.format);
    const ExportedReport exported = exportReport(report, PageFilter{}, document.file());
    if (exported.failure)
        return {Result::DocumentNotMade, exported.failure->message, {}, 0};
    if (!QFileInfo::exists(document.file()))
        return {Result::DocumentNotMade, {}, {}, 0};

    const QString target = archivedFilePath(session.paths().dataFolder, guid);
    if (const QString error = copyIntoArchive(document.file(), target); !error.isEmpty())
        return {Result::CopyFailed, error, {}, 0};

    Table archive(session, tableDef("RArchive"));
    const bool added = archive.open() && [&] {
        archive.prime();
        fillRecord(archive.record(), report, entry, place, guid, QFileInfo(target).size());
        return archive.addNumbered();
    }();
    if (!added) {
        QFile::remove(target);
        return {Result::RecordNotAdded, {}, archive.error(), 0};
    }
    return {Result::Archived, {}, {}, archive.record().integer(RAR::NUMBER)};
}

} // namespace kovrida
