#pragma once

class QString;

namespace kovrida {

class Procedures;

// Registers the counterparty windows: "Browse_Client" (the argument is the mode: "1" choose an
// enterprise, "2" choose a counterparty, else the directory) with its reports, "Tree_Client", and
// the counterparty reports themselves; their previews make documents in `temporaryFolder`.
void registerCounterpartyProcedures(Procedures &procedures, const QString &temporaryFolder);

} // namespace kovrida
