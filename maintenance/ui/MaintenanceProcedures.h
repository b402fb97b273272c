#pragma once

#include "store/Dates.h"

namespace kovrida {

class Procedures;

// Adds Erase_Document (deletion of the payment orders of a period) and AskExportOffice (the export
// package); `versionDate` is the program's version date, written into export packages.
void registerMaintenanceProcedures(Procedures &procedures, DayNumber versionDate);

} // namespace kovrida
