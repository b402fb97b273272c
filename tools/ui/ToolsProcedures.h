#pragma once

#include <QString>

namespace kovrida {

class Procedures;

// Adds the tools: Calc_Banknot (the banknote counter) and Report_Banknot (its report "Покупюрка",
// started with the counts as banknoteParameter() writes them). The report's e-mail attachments and
// documents for viewing go to `temporaryFolder`.
void registerToolsProcedures(Procedures &procedures, const QString &temporaryFolder);

} // namespace kovrida
