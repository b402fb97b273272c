#include "app/ProcedureTable.h"

#include "app/ProgramLookups.h"
#include "directories/BikDirectory.h"
#include "directories/KbkDirectory.h"
#include "directories/ui/CounterpartyCard.h"
#include "directories/ui/CounterpartyProcedures.h"
#include "directories/ui/DirectoryProcedures.h"
#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "maintenance/ui/MaintenanceProcedures.h"
#include "output/DateDialogContext.h"
#include "output/TemporaryFolder.h"
#include "output/ui/DayCounterDialog.h"
#include "output/ui/ReportArchiveWindow.h"
#include "payments/ui/PaymentsProcedures.h"
#include "payments/ui/TurnoverDiagramWindow.h"
#include "shell/CurrentDates.h"
#include "shell/ProgramVersion.h"
#include "shell/ui/MailProcedures.h"
#include "shell/ui/MainFrame.h"
#include "shell/ui/SettingsProcedures.h"
#include "tools/ui/ToolsProcedures.h"

namespace kovrida {

namespace {

PaymentsHooks paymentsHooks(const QString &temporaryFolder)
{
    PaymentsHooks hooks;
    hooks.lookups = &programLookups;
    hooks.banks = [](Session &session) { return std::make_shared<const BikDirectory>(session); };
    hooks.budgetCodes = [](Session &session) { return std::make_shared<const KbkDirectory>(session); };
    hooks.changeCounterparty = &changeCounterpartyCard;
    hooks.temporaryFolder = temporaryFolder;
    return hooks;
}

} // namespace

void registerProcedures(Procedures &procedures, MainFrame &frame, const QString &temporaryFolder)
{
    registerDirectoryProcedures(procedures);
    registerCounterpartyProcedures(procedures);
    const QString temporary = temporaryFolder.isEmpty() ? kovrida::temporaryFolder(std::nullopt) : temporaryFolder;
    registerPaymentsProcedures(procedures, paymentsHooks(temporary));
    SettingsHooks settings;
    settings.preferencesReset = [&frame] { frame.useDefaultPreferences(); };
    settings.enterpriseCard = [](WindowContext context, const Record &client, QWidget *parent) { changeCounterpartyCard(context, client, parent); };
    registerSettingsProcedures(procedures, settings);
    registerMaintenanceProcedures(procedures, programVersionDate());
    registerMailProcedures(procedures);
    procedures.add(QStringLiteral("AskCalcInterval"), [](const ProcedureStart &start) -> QWidget * {
        openDayCounter(kNoDate, kNoDate, currentDateDialogContext(start.paths, start.box), start.frame);
        return nullptr;
    });
    registerToolsProcedures(procedures, temporary);
    procedures.add(QStringLiteral("Diagramm"), [temporary](const ProcedureStart &start) { return openTurnoverDiagram(start, temporary); });
    procedures.add(QStringLiteral("Browse_RArchive"), [temporary](const ProcedureStart &start) -> QWidget * {
        return startSessionWindow(start, [&](WindowContext context) {
            return new ReportArchiveWindow({context, currentDateDialogContext(context.session), temporary});
        });
    });
}

} // namespace kovrida
