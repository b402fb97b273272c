#pragma once

#include "output/Period.h"
#include "payments/ExpandPurpose.h"
#include "store/StoreError.h"

#include <QString>

#include <functional>

namespace kovrida {

class CodeDirectory;
class Record;
class Session;

// What the search for orders to export is asked.
struct ExportSearch {
    Period period;                // the dates of the orders, both ends included
    bool checkRequisites = true;  // run the check of the parties' requisites on every order found
    PurposeTaxes taxes;           // for the placeholders of the purposes
};

// What the search needs from around it.
struct ExportSearchServices {
    const CodeDirectory &banks;
    const CodeDirectory &budgetCodes;
    // Asks whether to go on with the order `row` (a DRequest row, its order's fields filled) despite
    // the problem `question` ("|" breaks the line); true when the answer is yes.
    std::function<bool(const Record &row, const QString &question)> ask;
};

// Walks the payment orders of the period in date order (by PLA:BY_DATE, never reading the rest of the
// table) and passes every one the bank has not posted yet (PLA:D_BANK 0) to `take` as a row of the
// selection table DRequest: the order's fields, the names of its parties and project, the first
// characters of its prepared purpose, and the check's verdict: DRE:ACTION 0 and DRE:SELECT 1 when the
// order passed, DRE:ACTION 1 and DRE:SELECT 0 when it did not. A payer or payee that is not given or
// is gone leaves its name blank and is a problem of the check. The walk stops early when `take`
// returns false. Returns the store's failure, if the walk met one.
StoreError findExportOrders(Session &session, const ExportSearch &search, const ExportSearchServices &services,
                            const std::function<bool(const Record &row)> &take);

} // namespace kovrida
