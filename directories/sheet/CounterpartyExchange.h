#pragma once

#include "output/office/OfficeRun.h"
#include "store/ProgressReport.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kovrida {

class Session;

// The two windows of the exchange: the same work, told in the words of the suite the user chose.
enum class SheetSuite { Calc, Excel };

// What a written spreadsheet holds.
enum class SheetContent {
    Header,    // the header row only: a template to fill in
    Directory, // the header and every counterparty, in the order of their names
};

// Writes the spreadsheet of counterparties `file` (.ods, .xls, .xlsx by the extension) through
// LibreOffice. The message for the user when it was not written (caption "Ошибка"); nullopt when it was.
std::optional<QString> exportCounterparties(Session &session, const QString &file, SheetContent content, SheetSuite suite,
                                            const OfficeRunOptions &office, const ProgressReport &progress = {});

// How the import treats what it reads.
struct SheetImportOptions {
    bool skipDuplicateNames = false; // a row whose full name a counterparty already has is read, not added
    OfficeRunOptions office;
    ProgressReport progress;
};

// The rows of data a spreadsheet may hold: rows 2 to 100000.
inline constexpr int kLastSheetRow = 100000;

// What an import did: the rows read and the counterparties added, or why nothing was (the message
// for the user, "|" breaking its lines, with the caption "Сообщение").
struct SheetImportResult {
    int read = 0;
    int added = 0;
    std::optional<QString> failure;
    bool refused = false; // the failure is the data's: a counterparty or kind could not be added, or no access
};

// Adds the counterparties of the spreadsheet `file` (.ods, .xls, .xlsx) to the directory in one
// transaction: from row 2 to the first row whose first cell is empty, a missing kind created once
// and used by later rows, a blank kind the first in the order of names. A row that cannot be read
// (a cell of a wrong width or kind), more rows than row 100000 holds, or a counterparty that cannot be
// added (its unique code taken) leaves the directory as it was.
SheetImportResult importCounterparties(Session &session, const QString &file, const SheetImportOptions &options);

// The same for the cells of a sheet already read (row 1 the header).
SheetImportResult importSheetRows(Session &session, const std::vector<QStringList> &sheet, const SheetImportOptions &options);

// The message of a finished import: the rows read and added.
QString importReport(const SheetImportResult &result);

} // namespace kovrida
