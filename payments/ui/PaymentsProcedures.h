#pragma once

#include "payments/ui/PaymentsHooks.h"

namespace kovrida {

class Procedures;

// Adds the procedures of payment orders the frame starts: "AskCurDate" (the working date),
// "Browse_Remark" (the purpose templates), "Browse_Plat" (the order list), "Report_Plat" (the printed
// orders, see orderPrintRequest), the registers "Report_PlatAll", "Report_PlatAllV", "Report_RClient"
// "Browse_CBExport" (the export to the client-bank) and "Import_Statement" (the bank's statement).
void registerPaymentsProcedures(Procedures &procedures, const PaymentsHooks &hooks);

} // namespace kovrida
