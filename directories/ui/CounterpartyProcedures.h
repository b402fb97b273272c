#pragma once

#include "directories/ui/ClientForm.h"

class QString;

namespace kovrida {

class Procedures;
struct ProcedureStart;

// The check of a counterparty at the tax service as the windows of a procedure start it: today's
// date, the relay of the preferences, the BIK directory over a session of the procedure's own, and
// the answer in the procedure's message box over the main frame, even when the window that asked
// (a card, say) has closed by then.
ClientForm::TaxServiceCheck taxServiceCheck(const ProcedureStart &start);

// Registers the counterparty windows: "Browse_Client" (the argument is the mode: "1" choose an
// enterprise, "2" choose a counterparty, else the directory) with its reports, "Tree_Client", and
// the counterparty reports themselves; their previews make documents in `temporaryFolder`.
void registerCounterpartyProcedures(Procedures &procedures, const QString &temporaryFolder);

} // namespace kovrida
