#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kovrida {

// The rows of a CSV text as LibreOffice writes a sheet: fields split by `separator`, a field in
// double quotation marks may hold the separator, line breaks and doubled quotation marks; a line
// break (LF or CR LF) outside quotation marks ends the row. A last empty line makes no row.
std::vector<QStringList> csvRows(const QString &text, QChar separator = u',');

} // namespace kovrida
