#pragma once

#include "payments/ui/PaymentsHooks.h"
#include "store/Dates.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kovrida {

struct ProcedureStart;

struct OrderPrintRequest {
    std::int64_t orderId = 0;
    DayNumber from = kNoDate;
    DayNumber to = kNoDate;
    bool paymentQr = false; // each order's payment QR code under its form
};

// The request of the argument of "Report_Plat": the order's record number (PLA:NUMBER), then, for
// the group of a period, a blank and 20 characters, the first and last day of the period as day
// numbers in ten digits each. nullopt for an argument that says neither.
std::optional<OrderPrintRequest> orderPrintRequest(const QString &argument);

// One order (from == kNoDate) or the group of the period; started from the order list.
// "Report_Plat": the report start dialog, opened on the printer last used for payment orders (the
// user's preference "VazuzPrinter2", kept anew on "Да"); then each order checked before printing,
// a question for each problem, and the pages shown in the preview (its e-mail addressed to the
// payee) or sent to the printer.
void printOrders(const ProcedureStart &start, const OrderPrintRequest &request, const PaymentsHooks &hooks);

} // namespace kovrida
