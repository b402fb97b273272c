#include "app/ProcedureTable.h"

#include "app/ProgramLookups.h"
#include "directories/BikDirectory.h"
#include "directories/CounterpartySearch.h"
#include "directories/KbkDirectory.h"
#include "directories/ui/ClientForm.h"
#include "directories/ui/CounterpartyCard.h"
#include "directories/ui/CounterpartyProcedures.h"
#include "directories/ui/CounterpartyReportStarts.h"
#include "directories/ui/DirectoryProcedures.h"
#include "directories/ui/RequisiteCellDelegate.h"
#include "directories/ui/SpreadsheetExchangeWindow.h"
#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "maintenance/ui/MaintenanceProcedures.h"
#include "output/DateDialogContext.h"
#include "output/TemporaryFolder.h"
#include "output/office/OpenDocument.h"
#include "output/ui/DayCounterDialog.h"
#include "output/ui/ReportArchiveWindow.h"
#include "payments/ui/ArchiveWindow.h"
#include "payments/ui/OrderPrinting.h"
#include "payments/ui/OrderTemplateOutput.h"
#include "payments/ui/PaymentsProcedures.h"
#include "payments/ui/TurnoverDiagramWindow.h"
#include "shell/CurrentDates.h"
#include "shell/ProgramVersion.h"
#include "shell/ui/AskUpdateWindow.h"
#include "shell/ui/MailProcedures.h"
#include "shell/ui/MainFrame.h"
#include "shell/ui/SettingsProcedures.h"
#include "tools/ui/ToolsProcedures.h"

#include <QCoreApplication>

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
    hooks.programFolder = QCoreApplication::applicationDirPath();
    hooks.openDocument = openDocument;
    hooks.openInWriter = openInLibreOffice;
    return hooks;
}

// Browse_Archive over the counterparty card, search and reports of the directories, and the
// register of one payee (Report_RClient, given to the frame with the period's day numbers and the
// counterparty's number: "start end number"), and the office output of an order.
QWidget *startArchive(const ProcedureStart &start, MainFrame &frame, const QString &temporaryFolder)
{
    const PaymentsHooks hooks = paymentsHooks(temporaryFolder);
    const auto reports = std::make_shared<CounterpartyReportStarts>(start, temporaryFolder);
    return startSessionWindow(start, [&](WindowContext context) {
        ArchiveServices services;
        services.counterpartyForm = [](WindowContext formContext, FormRequest request, QWidget *parent) -> FormWindow * {
            return new ClientForm(formContext, request, parent);
        };
        services.counterpartySearch = matchesCounterpartySearch;
        services.counterpartyCells = [](int markerColumn, int innColumn, QObject *parent) {
            return new RequisiteCellDelegate({}, markerColumn, innColumn, parent);
        };
        services.counterpartyCard = [reports](std::int64_t number) { reports->card(number); };
        services.checkAtTaxService = taxServiceCheck(start);
        services.counterpartyRegister = [&frame](const Period &period, std::int64_t number) {
            frame.give({QStringLiteral("Реестр"), {}, QStringLiteral("Report_RClient"),
                        QStringLiteral("%1 %2 %3").arg(period.start).arg(period.end).arg(number)});
        };
        services.orderLookups = programLookups(context);
        services.printOrder = [start, hooks](std::int64_t orderId) { printOrders(start, {orderId}, hooks); };
        services.officeOutput = [start, hooks](std::int64_t orderId, OfficeSuite suite) { writeOrderToOffice(start, hooks, orderId, suite); };
        return new ArchiveWindow(context, std::move(services), start.frame);
    });
}

} // namespace

void registerProcedures(Procedures &procedures, MainFrame &frame, const QString &temporaryFolder)
{
    const QString temporary = temporaryFolder.isEmpty() ? kovrida::temporaryFolder(std::nullopt) : temporaryFolder;
    registerDirectoryProcedures(procedures);
    registerCounterpartyProcedures(procedures, temporary);
    registerSpreadsheetProcedures(procedures, openInLibreOffice, openDocument);
    registerPaymentsProcedures(procedures, paymentsHooks(temporary));
    procedures.add(QStringLiteral("Browse_Archive"), [&frame, temporary](const ProcedureStart &start) {
        return startArchive(start, frame, temporary);
    });
    SettingsHooks settings;
    settings.preferencesReset = [&frame] { frame.useDefaultPreferences(); };
    settings.enterpriseCard = [](WindowContext context, const Record &client, QWidget *parent) { changeCounterpartyCard(context, client, parent); };
    registerSettingsProcedures(procedures, settings);
    registerMaintenanceProcedures(procedures, programVersionDate());
    registerMailProcedures(procedures);
    procedures.add(QStringLiteral("AskUpdate"), [temporary](const ProcedureStart &start) { return startUpdateCheck(start, temporary); });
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
