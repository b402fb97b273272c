/*
 * Maps the procedure names the frame starts to the payment windows, dialogs and reports. Each
 * starter takes the ProcedureStart and returns either the window it opened, for the frame to keep,
 * or nullptr when it ran modally or only printed. The PaymentsHooks are copied into each
 * registered lambda, so every later start uses the hooks as they were at registration. Starters
 * that need a database session either scope a ProcedureSession to the call, or tie it to the
 * window they open (attachTo, startSessionWindow) so it lives as long as that window.
 */
#include "payments/ui/PaymentsProcedures.h"

#include "framework/ui/ListWindow.h"
#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "payments/ui/ClientBankExportWindow.h"
#include "payments/ui/OrderPrinting.h"
#include "payments/ui/OrderSettings.h"
#include "payments/ui/OrderTemplateOutput.h"
#include "payments/ui/PlatListWindow.h"
#include "payments/ui/RegisterReports.h"
#include "payments/ui/RemarkList.h"
#include "payments/ui/StatementImportDialog.h"
#include "payments/ui/WorkingDateDialog.h"
#include "shell/WorkingDate.h"

#include <QDate>

namespace kovrida {

namespace {

QWidget *startWorkingDate(const ProcedureStart &start)
{
    // The session lives only for this call, because the dialog is modal and nothing it opens
    // outlives it.
    ProcedureSession store(start);
    DateDialogContext dates = loadOrderSettings(store.session(), workingDate()).dates;
    // The stored date settings are kept, but today is always replaced by the real current date.
    dates.today = dayNumberFromDate(QDate::currentDate());
    WorkingDateDialog dialog(programWorkingDate(), dates, start.box, start.frame);
    dialog.exec();
    // Returns nullptr because the dialog has already closed, and no window is left for the frame.
    return nullptr;
}

QWidget *startStatementImport(const ProcedureStart &start)
{
    ProcedureSession store(start);
    runStatementImport(store.session(), start.box, start.frame);
    return nullptr;
}

QWidget *startRemarkList(const ProcedureStart &start)
{
    // The session is on the heap because it must outlive this call: attachTo hands it to the list
    // window, and if no list was made it is deleted here.
    auto *store = new ProcedureSession(start);
    const OrderSettings settings = loadOrderSettings(store->session(), workingDate());
    ListWindow *list = makeRemarkList(store->context(), settings.taxes, ListMode::Browse, nullptr);
    if (!list) {
        delete store;
        return nullptr;
    }
    store->attachTo(list);
    return list;
}

QWidget *startOrderPrint(const ProcedureStart &start, const PaymentsHooks &hooks)
{
    // An argument that orderPrintRequest cannot read prints nothing.
    if (const auto request = orderPrintRequest(start.argument))
        printOrders(start, *request, hooks);
    return nullptr;
}

QWidget *startOrderList(const ProcedureStart &start, const PaymentsHooks &hooks)
{
    // The outer lambda runs inside startSessionWindow and may use start and hooks by reference.
    // The service lambdas below copy them instead, because the list window calls them later.
    return startSessionWindow(start, [&](WindowContext context) {
        OrderListServices services;
        // Each service is set only when its hook is given; an absent hook leaves the service
        // empty.
        if (hooks.lookups)
            services.formLookups = hooks.lookups(context);
        if (hooks.changeCounterparty)
            services.changeCounterparty = [context, change = hooks.changeCounterparty](const Record &client, QWidget *parent) {
                change(context, client, parent);
            };
        services.print = [start, hooks](std::int64_t orderId, std::optional<Period> period) {
            // With a period, the print request carries the period's start and end; without one,
            // only the order id is given.
            printOrders(start, period ? OrderPrintRequest{orderId, period->start, period->end} : OrderPrintRequest{orderId}, hooks);
        };
        services.printWithQr = [start, hooks](std::int64_t orderId) {
            // The same printing, with the payment QR code added to the order.
            printOrders(start, {.orderId = orderId, .paymentQr = true}, hooks);
        };
        services.officeOutput = [start, hooks](std::int64_t orderId, OfficeSuite suite) { writeOrderToOffice(start, hooks, orderId, suite); };
        return new PlatListWindow(context, loadOrderSettings(context.session, workingDate()), std::move(services));
    });
}

QWidget *startClientBankExport(const ProcedureStart &start, const PaymentsHooks &hooks)
{
    return startSessionWindow(start, [&](WindowContext context) {
        // The services are built once, when the window opens: both directories are fetched over
        // this window's session, and a missing lookups hook gives default PlatLookups.
        ClientBankExportServices services {loadOrderSettings(context.session, workingDate()),
                                           hooks.lookups ? hooks.lookups(context) : PlatLookups{},
                                           hooks.bankDirectory(context.session),
                                           hooks.budgetCodeDirectory(context.session)};
        // The export window prints one order by id with an otherwise default request.
        return new ClientBankExportWindow(context, std::move(services), [start, hooks](std::int64_t orderId) {
            printOrders(start, {orderId}, hooks);
        });
    });
}

} // namespace

void registerPaymentsProcedures(Procedures &procedures, const PaymentsHooks &hooks)
{
    procedures.add(QStringLiteral("AskCurDate"), startWorkingDate);
    procedures.add(QStringLiteral("Browse_Remark"), startRemarkList);
    // Starters that need the hooks are wrapped in lambdas holding a copy of them; the others
    // register as plain functions.
    procedures.add(QStringLiteral("Browse_Plat"), [hooks](const ProcedureStart &start) { return startOrderList(start, hooks); });
    procedures.add(QStringLiteral("EditPlatTemplate"), [hooks](const ProcedureStart &start) { return editOrderTemplate(start, hooks); });
    procedures.add(QStringLiteral("Report_Plat"), [hooks](const ProcedureStart &start) { return startOrderPrint(start, hooks); });
    procedures.add(QStringLiteral("Import_Statement"), startStatementImport);
    procedures.add(QStringLiteral("Browse_CBExport"),
                   [hooks](const ProcedureStart &start) { return startClientBankExport(start, hooks); });
    // temporary refers into hooks, but the register lambdas capture it by value, so each one keeps
    // its own copy of the folder string.
    const QString &temporary = hooks.temporaryFolder;
    // Both registers share one starter and differ only in kind: by date or by statement.
    for (const auto &[name, kind] : {std::pair{QStringLiteral("Report_PlatAll"), RegisterKind::ByDate},
                                     std::pair{QStringLiteral("Report_PlatAllV"), RegisterKind::ByStatement}})
        procedures.add(name, [kind, temporary](const ProcedureStart &start) { return openRegister(start, {.kind = kind}, temporary); });
    procedures.add(QStringLiteral("Report_RClient"), [temporary](const ProcedureStart &start) -> QWidget * {
        // The counterparty register needs its argument read; when counterpartyRegisterStart cannot
        // read it, nothing opens.
        const auto request = counterpartyRegisterStart(start.argument);
        return request ? openRegister(start, *request, temporary) : nullptr;
    });
}

} // namespace kovrida
