#include "payments/ui/PaymentsProcedures.h"

#include "framework/ui/ListWindow.h"
#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "payments/ui/ClientBankExportWindow.h"
#include "payments/ui/OrderSettings.h"
#include "payments/ui/RemarkList.h"
#include "payments/ui/WorkingDateDialog.h"
#include "shell/WorkingDate.h"

#include <QDate>

namespace kovrida {

namespace {

QWidget *startWorkingDate(const ProcedureStart &start)
{
    ProcedureSession store(start);
    DateDialogContext dates = loadOrderSettings(store.session(), workingDate()).dates;
    dates.today = dayNumberFromDate(QDate::currentDate());
    WorkingDateDialog dialog(programWorkingDate(), dates, start.box, start.frame);
    dialog.exec();
    return nullptr;
}

QWidget *startRemarkList(const ProcedureStart &start)
{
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

QWidget *startClientBankExport(const ProcedureStart &start, const PaymentsHooks &hooks)
{
    return startSessionWindow(start, [&](WindowContext context) {
        ClientBankExportServices services {loadOrderSettings(context.session, workingDate()), hooks.lookups(context),
                                           hooks.banks(context.session), hooks.budgetCodes(context.session)};
        // Printing an order from this list is wired once the printed order's procedure takes a request.
        return new ClientBankExportWindow(context, std::move(services), {});
    });
}

} // namespace

void registerPaymentsProcedures(Procedures &procedures, PaymentsHooks hooks)
{
    procedures.add(QStringLiteral("AskCurDate"), startWorkingDate);
    procedures.add(QStringLiteral("Browse_Remark"), startRemarkList);
    procedures.add(QStringLiteral("Browse_CBExport"),
                   [hooks](const ProcedureStart &start) { return startClientBankExport(start, hooks); });
}

} // namespace kovrida
