#pragma once

#include "output/office/PageImages.h"
#include "output/report/PageFilter.h"
#include "output/report/ReportFiles.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <variant>

namespace kovrida {

// The kinds of file a report can be written to; which one follows the file name's extension. An
// office document (ODT, DOC, DOCX, RTF) holds one picture a page, made by LibreOffice.
enum class ReportFileKind { Pdf, PageImages, Html, Text, OfficeDocument };

// The resolution of the page pictures in office documents: sharp on paper, small in a mail.
inline constexpr int kDocumentImageDpi = 200;

struct ReportFileFormat {
    ReportFileKind kind;
    QByteArray imageFormat;  // for PageImages: "PNG", "BMP", "TIFF" or "JPEG"
};

// The format of `fileName` by its extension (letter case ignored), or a failure that names the
// formats that can be written.
std::variant<ReportFileFormat, OutputFailure> reportFileFormat(const QString &fileName);

// What writing a report produced: the files written (the page pictures are one file a page), or
// why it failed.
struct ExportedReport {
    QStringList files;
    OutputResult failure;
};

// Writes the pages of `report` that pass `filter` to `fileName` in the format of its extension.
// Page pictures go to "name-1.png", "name-2.png", … beside the name given. An office document tells
// `progress` of each page placed and stops when `cancel` turns true.
ExportedReport exportReport(const Report &report, const PageFilter &filter, const QString &fileName,
                            const PageProgress &progress = {}, const std::atomic<bool> *cancel = nullptr);

} // namespace kovrida
