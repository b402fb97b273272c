#pragma once

#include "framework/ui/WindowContext.h"
#include "payments/ui/PlatLookups.h"

#include <functional>
#include <memory>

namespace kovrida {

class CodeDirectory;
class Procedures;
class Session;

// What the procedures of payment orders take from the other subsystems; the program wires them.
struct PaymentsHooks {
    std::function<PlatLookups(WindowContext context)> lookups;
    // The directories the requisite check consults (banks by BIK, budget codes), over a window's session.
    std::function<std::shared_ptr<const CodeDirectory>(Session &session)> banks;
    std::function<std::shared_ptr<const CodeDirectory>(Session &session)> budgetCodes;
};

// Adds the procedures of payment orders the frame starts: "AskCurDate" (the working date),
// "Browse_Remark" (the purpose templates) and "Browse_CBExport" (the export to the client-bank).
void registerPaymentsProcedures(Procedures &procedures, PaymentsHooks hooks);

} // namespace kovrida
