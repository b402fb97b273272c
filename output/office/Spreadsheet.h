#pragma once

#include "output/office/OfficeRun.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace kovrida {

// One cell of a sheet written for the user: a text (kept as text, so that codes keep their leading
// zeros) or a number.
struct SheetCell {
    QString value;
    bool number = false; // `value` holds digits (with a leading minus), written as a number
};

// A sheet of rows: the first is the header, set apart in bold type; the first columns get the widths
// given (in millimetres), the others LibreOffice's.
struct SheetTable {
    QString name;
    std::vector<double> columnWidthsMm;
    std::vector<std::vector<SheetCell>> rows;
};

// The table as a flat OpenDocument spreadsheet (.fods).
QString flatSpreadsheet(const SheetTable &table);

// Writes the table as a spreadsheet in the format of the target's extension (.ods, .xls, .xlsx, …)
// through LibreOffice, replacing a file of that name only when the whole document was made.
std::optional<OfficeError> writeSpreadsheet(const SheetTable &table, const QString &target, const OfficeRunOptions &options);

// The cells of the first sheet of a spreadsheet (.ods, .xls, .xlsx; the format by the extension, so
// that a damaged file is refused rather than read as text), each as its text, numbers in full
// without grouping; rows and cells after the last one filled are left out.
std::variant<std::vector<QStringList>, OfficeError> readSpreadsheet(const QString &path, const OfficeRunOptions &options);

} // namespace kovrida
