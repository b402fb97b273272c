#pragma once

namespace kovrida {

class Procedures;

// Registers the lists of the bank, budget-code and small directories: "Browse_BIK", "Browse_KBK",
// "Browse_Chem", "Browse_CVid" and "Browse_Project".
void registerDirectoryProcedures(Procedures &procedures);

} // namespace kovrida
