#pragma once

#include "output/office/Spreadsheet.h"
#include "store/Record.h"

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace kovrida {

// The columns of the spreadsheet of counterparties: one counterparty a row under a header row.
inline constexpr int kCounterpartySheetColumns = 22;
// The column of the counterparty's kind, by name (1-based, as the user counts).
inline constexpr int kKindColumn = 15;

// The 22 header texts, "Полное наименование" … "Цвет".
const QStringList &counterpartySheetHeader();

// The widths of the columns of texts (1 to 15) in millimetres.
std::vector<double> counterpartySheetWidths();

// The row of a counterparty (a Clients record) whose kind is named `kindName` (blank for a kind
// not found): texts as stored, the flags as 0 or 1, the unique code and the colour as numbers.
std::vector<SheetCell> counterpartySheetRow(const Record &client, const QString &kindName);

// A counterparty read from a row, and the name of its kind (blank: the default kind).
struct SheetCounterparty {
    Record client;
    QString kindName;
};

// Why a row cannot be read: what is wrong, in Russian, naming the column.
struct SheetRowFault {
    QString text;
};

// The counterparty of a row whose first cell is filled (a cleared Clients record): the full name
// without the blanks around it; a blank short name made of its first 20 characters; the texts cut to
// the sizes of their fields; any non-zero flag 1, and the natural-person flag 1 for an INN longer than
// 11 characters; the unique code and the colour as given (0 when blank). A cell beyond the 22
// columns, a flag, code or colour that is not a whole number of its field's range, or a text the field
// cannot hold is a fault.
std::variant<SheetCounterparty, SheetRowFault> counterpartyFromSheetRow(const QStringList &cells);

} // namespace kovrida
