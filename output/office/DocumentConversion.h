#pragma once

#include "output/office/OfficeRun.h"

#include <QString>

#include <optional>

namespace kovrida {

// A document LibreOffice reads: the file, and the import filter when its own guess is not wanted
// (for a CSV file "CSV" with options such as "44,34,76,1,,0,false,true,false,false,false,-1", which
// also keeps every column as text).
struct DocumentSource {
    QString path;
    QString importFilter; // "Filter name[:options]"; empty: LibreOffice's choice
};

// Where and how a document is written: the file (its extension names the format) and, where the
// extension alone does not choose it, LibreOffice's export filter ("MS Word 97",
// "writer_pdf_Export", "Text (encoded)") with its options ("UTF8", or a CSV's separators).
struct DocumentTarget {
    QString path;
    QString filter;        // empty: LibreOffice's filter for the extension
    QString filterOptions; // only with a filter
};

// Converts `source` into `target`, replacing a file of that name. Text documents go to odt, fodt,
// doc, docx, rtf, pdf, txt; spreadsheets to ods, fods, xls, xlsx, csv, pdf. The target is written
// only when LibreOffice produced the whole document.
std::optional<OfficeError> convertDocument(const DocumentSource &source, const DocumentTarget &target,
                                           const OfficeRunOptions &options);

} // namespace kovrida
