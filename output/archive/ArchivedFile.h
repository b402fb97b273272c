#pragma once

#include <QString>

namespace kovrida {

class Record;

// The folder the archived report files lie in: "RArchive" in the data folder, beside the archive's
// own data file.
QString archiveFolder(const QString &dataFolder);

// The archived file of a report: its GUID with the extension ".arm" in the archive folder.
QString archivedFilePath(const QString &dataFolder, const QString &guid);

// The archived file of an RArchive record (RAR:GUID).
QString archivedFilePath(const QString &dataFolder, const Record &entry);

// Whether the search of the archive list finds the record: an empty search finds every record;
// otherwise the search text must occur in the record's name and remark, clipped, put together and
// upper-cased. The list's entry types the search in upper case.
bool matchesArchiveSearch(const Record &entry, const QString &search);

} // namespace kovrida
