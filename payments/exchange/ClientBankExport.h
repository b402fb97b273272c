#pragma once

#include "output/Period.h"
#include "payments/ExpandPurpose.h"
#include "payments/exchange/ClientBankSettings.h"
#include "store/Dates.h"
#include "store/StoreError.h"

#include <QString>
#include <QTime>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kovrida {

class Session;

// What an export to the client-bank writes besides the orders.
struct ClientBankExport {
    Period period;              // the period of the search, for the header
    DayNumber workingDate = kNoDate;
    QTime time;                 // the time of day the file is made
    PurposeTaxes taxes;         // for the placeholders of the purposes
    std::optional<int> marker;  // when set, every exported order gets this colour marker
    // The version of the file, by the payer account of its first order; 1.02 unless asked.
    ExchangeFormats formats {ExchangeFormat::V102, {}};
};

enum class ExportFailure {
    None,
    CannotCreate,  // the file (its temporary twin beside it) could not be created or written
    CannotReplace, // the file could not take the place of an older one of its name
    StoreFailed,   // the orders could not be read
    Cancelled,     // the caller stopped it
};

struct ExportOutcome {
    ExportFailure failure = ExportFailure::None;
    int written = 0;                        // documents written
    std::vector<std::int64_t> markedOrders; // orders (PLA:NUMBER) whose colour marker was changed
    StoreError storeError;                  // with StoreFailed: why
};

// Writes the orders with these record numbers (PLA:NUMBER), in this order, into the exchange file
// `fileName`: the header from the first order written, a document section for each, the end of the
// file; an order that is gone is passed over, and an empty list writes an empty file. The file is
// written beside under a temporary name and takes its place only when complete, so an export that
// fails or is cancelled (`goOn` returns false; it is asked before every order) leaves the older file
// as it was. Afterwards, with a marker, the orders that carry another colour marker get it; an order
// whose marker cannot be stored is still written.
ExportOutcome exportToClientBank(Session &session, const QString &fileName, const std::vector<std::int64_t> &orders,
                                 const ClientBankExport &request, const std::function<bool()> &goOn = {});

// What the user is told about a failed export (not for Cancelled, which the user chose).
QString exportFailureMessage(const ExportOutcome &outcome);

// What the user is told when the export is done.
QString exportDoneMessage(int written);

} // namespace kovrida
