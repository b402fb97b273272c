#include "payments/ui/PaymentsProcedures.h"

#include "framework/ui/ListWindow.h"
#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "payments/ui/OrderPrinting.h"
#include "output/TemporaryFolder.h"
#include "payments/ui/OrderSettings.h"
#include "payments/ui/RegisterReports.h"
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

QWidget *startOrderPrint(const ProcedureStart &start)
{
    if (const auto request = orderPrintRequest(start.argument))
        printOrders(start, *request);
    return nullptr;
}

} // namespace

void registerPaymentsProcedures(Procedures &procedures)
{
    procedures.add(QStringLiteral("AskCurDate"), startWorkingDate);
    procedures.add(QStringLiteral("Browse_Remark"), startRemarkList);
    procedures.add(QStringLiteral("Report_Plat"), startOrderPrint);
    const QString temporary = temporaryFolder(std::nullopt);
    for (const auto &[name, kind] : {std::pair{QStringLiteral("Report_PlatAll"), RegisterKind::ByDate},
                                     std::pair{QStringLiteral("Report_PlatAllV"), RegisterKind::ByStatement}})
        procedures.add(name, [kind, temporary](const ProcedureStart &start) { return openRegister(start, {kind}, temporary); });
    procedures.add(QStringLiteral("Report_RClient"), [temporary](const ProcedureStart &start) -> QWidget * {
        const auto request = counterpartyRegisterStart(start.argument);
        return request ? openRegister(start, *request, temporary) : nullptr;
    });
}

} // namespace kovrida
