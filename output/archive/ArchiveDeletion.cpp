#include "output/archive/ArchiveDeletion.h"

#include "output/archive/ArchivedFile.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QFile>
#include <QString>

namespace kovrida {

namespace {

// The archived files of the records deleted in a transaction, renamed aside until it ends.
class FilesSetAside {
public:
    // False when the file is there and cannot be moved aside.
    bool setAside(const QString &file)
    {
        if (!QFile::exists(file))
            return true;
        const QString aside = asideName(file);
        QFile::remove(aside);
        if (!QFile::rename(file, aside))
            return false;
        mFiles.push_back(file);
        return true;
    }

    void removeAll() const
    {
        for (const QString &file : mFiles)
            QFile::remove(asideName(file));
    }

    void restoreAll() const
    {
        for (auto file = mFiles.rbegin(); file != mFiles.rend(); ++file)
            QFile::rename(asideName(*file), *file);
    }

private:
    static QString asideName(const QString &file) { return file + QStringLiteral(".deleted"); }

    std::vector<QString> mFiles;
};

} // namespace

ArchiveDeletion deleteArchivedReports(Session &session, const std::vector<std::int64_t> &numbers)
{
    using Result = ArchiveDeletion::Result;
    Table archive(session, tableDef("RArchive"));
    if (!archive.open())
        return {Result::NotStarted, archive.error()};
    const int byNumber = archive.key("BYNUMBER");
    FilesSetAside files;
    bool started = false;
    bool missing = false;
    const bool committed = session.transaction([&] {
        started = true;
        for (const std::int64_t number : numbers) {
            archive.clear();
            archive.record().setInteger(RAR::NUMBER, number);
            if (!archive.get(byNumber)) {
                missing = true;
                return false;
            }
            const QString file = archivedFilePath(session.paths().dataFolder, archive.record());
            if (!archive.erase() || !files.setAside(file))
                return false;
        }
        return true;
    }, Session::kArchiveTransactionWait);
    if (committed) {
        files.removeAll();
        return {Result::Deleted, {}};
    }
    files.restoreAll();
    if (!started)
        return {Result::NotStarted, session.error()};
    return {missing ? Result::EntryMissing : Result::Failed, missing ? archive.error() : session.error()};
}

} // namespace kovrida
