#pragma once

namespace kovrida {

class Procedures;

// Adds the procedures of payment orders the frame starts: "AskCurDate" (the working date) and
// "Browse_Remark" (the purpose templates), "Report_Plat" (the printed orders, see orderPrintRequest).
void registerPaymentsProcedures(Procedures &procedures);

} // namespace kovrida
