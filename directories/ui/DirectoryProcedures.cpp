#include "directories/ui/DirectoryProcedures.h"

#include "directories/ui/BikListWindow.h"
#include "directories/ui/ChemList.h"
#include "directories/ui/KbkListWindow.h"
#include "directories/ui/ProjectList.h"
#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "shell/WorkingDate.h"

namespace kovrida {

void registerDirectoryProcedures(Procedures &procedures)
{
    procedures.add(QStringLiteral("Browse_BIK"), [](const ProcedureStart &start) {
        return startSessionWindow(start, [](WindowContext context) { return new BikListWindow(context); });
    });
    procedures.add(QStringLiteral("Browse_KBK"), [](const ProcedureStart &start) {
        return startSessionWindow(start, [](WindowContext context) { return new KbkListWindow(context); });
    });
    procedures.add(QStringLiteral("Browse_Chem"), [](const ProcedureStart &start) {
        return startSessionWindow(start, [](WindowContext context) { return createChemList(context); });
    });
    procedures.add(QStringLiteral("Browse_CVid"), [](const ProcedureStart &start) {
        return startSessionWindow(start, [](WindowContext context) { return createCVidList(context); });
    });
    procedures.add(QStringLiteral("Browse_Project"), [](const ProcedureStart &start) {
        return startSessionWindow(start, [](WindowContext context) {
            DateDialogContext dates;
            dates.today = workingDate();
            return createProjectList(context, dates);
        });
    });
}

} // namespace kovrida
