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
#include "shell/CurrentDates.h"
#include "shell/ProgramVersion.h"
#include "shell/ui/MailProcedures.h"
#include "shell/ui/MainFrame.h"
#include "shell/ui/SettingsProcedures.h"

namespace kovrida {

void registerProcedures(Procedures &procedures, MainFrame &frame, const QString &temporaryFolder)
{
    registerDirectoryProcedures(procedures);
    registerCounterpartyProcedures(procedures);
    registerPaymentsProcedures(procedures, {&programLookups,
                                            [](Session &session) { return std::make_shared<const BikDirectory>(session); },
                                            [](Session &session) { return std::make_shared<const KbkDirectory>(session); }});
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
    const QString temporary = temporaryFolder.isEmpty() ? kovrida::temporaryFolder(std::nullopt) : temporaryFolder;
    procedures.add(QStringLiteral("Browse_RArchive"), [temporary](const ProcedureStart &start) -> QWidget * {
        return startSessionWindow(start, [&](WindowContext context) {
            return new ReportArchiveWindow({context, currentDateDialogContext(context.session), temporary});
        });
    });
}

} // namespace kovrida
