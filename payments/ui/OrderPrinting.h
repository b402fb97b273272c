#pragma once

#include "payments/CodeDirectory.h"
#include "store/Dates.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kovrida {

class Session;
struct ProcedureStart;

// The directories the check before printing consults, over the session of one print.
struct OrderCheckDirectories {
    std::unique_ptr<CodeDirectory> banks;       // by BIK
    std::unique_ptr<CodeDirectory> budgetCodes; // KBK
};

// What printOrders takes from other subsystems; the program sets them once at start-up, before any
// procedure runs. Without them the directories read as never loaded (the check passes banks and
// budget codes over) and the preview writes into the system's temporary folder.
struct OrderPrintingHooks {
    std::function<OrderCheckDirectories(Session &session)> directories;
    QString temporaryFolder; // where the preview writes the documents it sends or shows
};
void setOrderPrintingHooks(OrderPrintingHooks hooks);

struct OrderPrintRequest { std::int64_t orderId = 0; DayNumber from = kNoDate; DayNumber to = kNoDate; };

// The request of the argument of "Report_Plat": the order's record number (PLA:NUMBER), then, for
// the group of a period, a blank and 20 characters, the first and last day of the period as day
// numbers in ten digits each. nullopt for an argument that says neither.
std::optional<OrderPrintRequest> orderPrintRequest(const QString &argument);

// One order (from == kNoDate) or the group of the period; started from the order list.
// "Report_Plat": the report start dialog, opened on the printer last used for payment orders (the
// user's preference "VazuzPrinter2", kept anew on "Да"); then each order checked before printing,
// a question for each problem, and the pages shown in the preview (its e-mail addressed to the
// payee) or sent to the printer.
void printOrders(const ProcedureStart &start, const OrderPrintRequest &request);

} // namespace kovrida
