#pragma once

#include <QString>

class QSettings;

namespace kovrida {

// The formats a report is archived in, by the code RAR:VERSION keeps: the choices of the archive
// dialog, numbered as the earliest archives numbered them.
enum class ArchiveFormat {
    WordDoc = 2,
    WordPdf = 3,
    WriterOdt = 4,
    WriterPdf = 5,
    WordXps = 6,
    WriterDoc = 7,
};

inline constexpr ArchiveFormat kFirstArchiveFormat = ArchiveFormat::WordDoc;
inline constexpr ArchiveFormat kLastArchiveFormat = ArchiveFormat::WriterDoc;

// The mark of the present archive file format, kept in RAR:TYPES: a record of any other mark is not
// opened.
inline constexpr int kArchiveFileMark = 137;

// The extension, with its dot, of the document of a RAR:VERSION code: ".pdf" for 3 and 5 (and the 1
// of the earliest archives), ".odt" for 4, ".xps" for 6, ".doc" for any other.
QString archivedDocumentExtension(int version);

// The format last chosen for a report, kept in the user's preferences as "_FormatRArchive_" in the
// report's group (`report` names it); the first format when none or another value is kept.
ArchiveFormat loadArchiveFormat(QSettings &preferences, const QString &report);
void saveArchiveFormat(QSettings &preferences, const QString &report, ArchiveFormat format);

} // namespace kovrida
