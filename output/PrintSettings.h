#pragma once

#include <QString>

namespace kovrida {

// How a report goes to the printer, as the report start dialog leaves it: the printer (empty: the
// system's default one), the copies and whether they are collated. A file name prints into that
// PDF file in place of a printer.
struct PrintSettings {
    QString printerName;
    int copies = 1;
    bool collate = false;
    QString pdfFile;
};

} // namespace kovrida
