#include "maintenance/ui/MaintenanceProcedures.h"

#include "framework/ui/Procedures.h"
#include "maintenance/ui/EraseDocumentsWindow.h"
#include "maintenance/ui/ExportOfficeWindow.h"
#include "output/DateDialogContext.h"
#include "shell/CurrentDates.h"
#include "shell/WorkingDate.h"

namespace kovrida {

using namespace Qt::StringLiterals;

void registerMaintenanceProcedures(Procedures &procedures, DayNumber versionDate)
{
    procedures.add(u"Erase_Document"_s, [](const ProcedureStart &start) -> QWidget * {
        return new EraseDocumentsWindow(start.paths, start.box, currentDateDialogContext(start.paths, start.box), start.frame);
    });
    procedures.add(u"AskExportOffice"_s, [versionDate](const ProcedureStart &start) -> QWidget * {
        return new AskExportOfficeWindow(start.paths, start.box, {workingDate(), versionDate}, start.frame);
    });
}

} // namespace kovrida
