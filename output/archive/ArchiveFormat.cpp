#include "output/archive/ArchiveFormat.h"

#include "output/ReportPreferences.h"

#include <QSettings>

namespace kovrida {

namespace {

const QString kFormatValue = QStringLiteral("_FormatRArchive_");

// The earliest archives kept PDF as 1.
constexpr int kEarliestPdfVersion = 1;

QString formatKey(const QString &report)
{
    return reportPreferencesGroup(report) + u'/' + kFormatValue;
}

} // namespace

QString archivedDocumentExtension(int version)
{
    if (version == kEarliestPdfVersion)
        return QStringLiteral(".pdf");
    switch (static_cast<ArchiveFormat>(version)) {
    case ArchiveFormat::WordPdf:
    case ArchiveFormat::WriterPdf: return QStringLiteral(".pdf");
    case ArchiveFormat::WriterOdt: return QStringLiteral(".odt");
    case ArchiveFormat::WordXps: return QStringLiteral(".xps");
    case ArchiveFormat::WordDoc:
    case ArchiveFormat::WriterDoc: break;
    }
    return QStringLiteral(".doc");
}

ArchiveFormat loadArchiveFormat(QSettings &preferences, const QString &report)
{
    return static_cast<ArchiveFormat>(storedChoice(preferences, formatKey(report), static_cast<int>(kFirstArchiveFormat),
                                                   static_cast<int>(kLastArchiveFormat)));
}

void saveArchiveFormat(QSettings &preferences, const QString &report, ArchiveFormat format)
{
    preferences.setValue(formatKey(report), static_cast<int>(format));
}

} // namespace kovrida
