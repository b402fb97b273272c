/*
 * Parses the argument of the order print procedure and runs the print. orderPrintRequest splits
 * the argument into one order's record number or a period of two ten-digit day numbers.
 * printOrders asks for the report settings, builds the print from the selection with the bank and
 * budget code directories, reports empty and partly unprinted results, and delivers the pages.
 */
#include "payments/ui/OrderPrinting.h"

#include "framework/MessageRequests.h"
#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "output/UserPreferences.h"
#include "output/ui/AskReportDialog.h"
#include "payments/print/OrderPrintRun.h"
#include "shell/CurrentDates.h"
#include "shell/ui/ReportStart.h"

#include <QSettings>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// The user's preference that keeps the printer last used for payment orders.
const QString kOrderPrinterPreference = u"VazuzPrinter2"_s;
// Each day number in the period takes a fixed-width slot of ten characters, so the second one
// starts at offset 10.
constexpr qsizetype kDayNumberDigits = 10;

// Reads one ten-character slot, trims its padding and parses it. Text that is not a number, or a
// day of zero or less, gives nullopt.
std::optional<DayNumber> dayNumberAt(const QString &range, qsizetype from)
{
    bool isNumber = false;
    const int day = range.mid(from, kDayNumberDigits).trimmed().toInt(&isNumber);
    return isNumber && day > 0 ? std::optional<DayNumber>(day) : std::nullopt;
}

// A request without a start day selects one order. Otherwise it selects the period, with order id
// 0.
OrderPrintSelection selectionOf(const OrderPrintRequest &request)
{
    if (request.from == kNoDate)
        return {request.orderId, std::nullopt};
    return {0, Period{request.from, request.to}};
}

// The orders the print left out for a text too long for the form; empty when there are none.
QString unprintedOrders(const std::vector<PrintedOrder> &orders)
{
    QStringList lines;
    for (const PrintedOrder &order : orders) {
        if (!order.unfit.isEmpty())
            lines << u" № %1 от %2:%3"_s.arg(order.number).arg(formatDate(order.date), order.unfit);
    }
    return lines.join(u'|');
}

} // namespace

// For example, "125" gives order 125 with no period. "0 " followed by "     45000" and "
// 45030" gives the period 45000 to 45030, and the leading number is ignored. A start after the end
// is rejected, and so is a lone number that is not positive.
std::optional<OrderPrintRequest> orderPrintRequest(const QString &argument)
{
    bool isNumber = false;
    const std::int64_t id = argument.section(u' ', 0, 0).toLongLong(&isNumber);
    const QString range = argument.section(u' ', 1);
    if (range.trimmed().isEmpty())
        return isNumber && id > 0 ? std::optional(OrderPrintRequest{id, kNoDate, kNoDate}) : std::nullopt;
    const auto from = dayNumberAt(range, 0);
    const auto to = dayNumberAt(range, kDayNumberDigits);
    if (!from || !to || *from > *to)
        return std::nullopt;
    return OrderPrintRequest{0, *from, *to};
}

void printOrders(const ProcedureStart &start, const OrderPrintRequest &request, const PaymentsHooks &hooks)
{
    ProcedureSession store(start);
    const OrderPrintSelection selection = selectionOf(request);
    const auto preferences = openUserPreferences();
    ReportStartRequest asked;
    asked.reportName = orderPrintName(selection);
    asked.printerName = preferences->value(kOrderPrinterPreference).toString();
    // askReport gives nothing when the user cancels. The run then stops before the printer
    // preference is saved.
    const auto chosen = askReport(asked, currentDateDialogContext(store.session()), start.frame);
    if (!chosen)
        return;
    // The printer is remembered only after the user has confirmed the dialog.
    preferences->setValue(kOrderPrinterPreference, chosen->printing.printerName);

    const auto banks = hooks.bankDirectory(store.session());
    const auto budgetCodes = hooks.budgetCodeDirectory(store.session());
    // During the build, each problem with an order is asked about. The order goes on only when the
    // first answer of the question box is chosen.
    const auto ask = [&start](const PrintedOrder &, const QString &question) {
        return start.box.show(questionRequest(question)) == 0;
    };
    // If the dialog left the font colour invalid, the print falls back to black.
    const QColor colour = chosen->choice.fontColour.isValid() ? chosen->choice.fontColour : QColor(Qt::black);
    const OrderPrint print = buildOrderPrint(store.session(), selection, {chosen->choice.fontName, colour, request.paymentQr},
                                             {*banks, *budgetCodes, ask});
    if (print.error)
        return; // the store has told the user
    // The notice depends on the selection: no orders in the period, or the single order not found.
    if (print.orders.empty()) {
        start.box.show(noticeRequest(selection.period ? u" За период нет платежных поручений !"_s
                                                      : u" Платежное поручение не найдено !"_s,
                                     MessageIcon::Information));
        return;
    }
    // Orders left out for an over-long text are listed in a warning, but the rest still go to
    // delivery.
    if (const QString unprinted = unprintedOrders(print.orders); !unprinted.isEmpty())
        start.box.show(noticeRequest(u" Не напечатаны платежные поручения:|"_s + unprinted, MessageIcon::Warning));
    // The orders may yield no pages, for example when every order was left out. In that case
    // nothing is delivered.
    if (print.report.pages.empty())
        return;
    deliverReport(start, print.report, *chosen, hooks.temporaryFolder, print.payeeMail);
}

} // namespace kovrida
