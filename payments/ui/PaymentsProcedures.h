#pragma once

namespace kovrida {

class Procedures;

// Adds the procedures of payment orders the frame starts: "AskCurDate" (the working date) and
// "Browse_Remark" (the purpose templates).
void registerPaymentsProcedures(Procedures &procedures);

} // namespace kovrida
