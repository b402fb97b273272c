#include "maintenance/ui/MaintenanceProcedures.h"

#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "maintenance/ui/EraseDocumentsWindow.h"
#include "maintenance/ui/ExportOfficeWindow.h"
#include "output/DateDialogContext.h"
#include "shell/CurrentDates.h"
#include "shell/WorkingDate.h"

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// The working date and what the current variant says about dates.
DateDialogContext variantDates(const ProcedureStart &start)
{
    ProcedureSession store(start);
    return currentDateDialogContext(store.session());
}

} // namespace

void registerMaintenanceProcedures(Procedures &procedures, DayNumber versionDate)
{
    procedures.add(u"Erase_Document"_s, [](const ProcedureStart &start) -> QWidget * {
        return new EraseDocumentsWindow(start.paths, start.box, variantDates(start), start.frame);
    });
    procedures.add(u"AskExportOffice"_s, [versionDate](const ProcedureStart &start) -> QWidget * {
        return new AskExportOfficeWindow(start.paths, start.box, {workingDate(), versionDate}, start.frame);
    });
}

} // namespace kovrida
