#pragma once

namespace kovrida {

class Procedures;

// Registers the counterparty windows: "Browse_Client" (the argument is the mode: "1" choose an
// enterprise, "2" choose a counterparty, else the directory) and "Tree_Client".
void registerCounterpartyProcedures(Procedures &procedures);

} // namespace kovrida
