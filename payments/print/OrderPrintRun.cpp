/*
 * Builds the print report for one order or for every order dated within a period. buildOrderPrint
 * opens the Plat table and creates an OrderPrinter, which loads the current settings variant and
 * opens a second Plat table for the reused-number check. The orders are then walked by date or
 * fetched by record number. For each order the printer reads its data and runs the requisite
 * checks, recording the questions asked. It then draws the blank with the values and an optional
 * payment QR code, and adds a page for each copy. Results and errors collect in the shared
 * OrderPrint.
 */
#include "payments/print/OrderPrintRun.h"

#include "payments/OrderQr.h"
#include "payments/RememberedCodeDirectory.h"
#include "payments/ReusedOrderNumber.h"
#include "payments/exchange/OrderLookups.h"
#include "payments/print/OrderFormBlank.h"
#include "payments/print/OrderFormValues.h"
#include "payments/print/OrderPrintSource.h"
#include "payments/print/PaymentQrPlace.h"
#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

using namespace orderform;

namespace {

// The names the user knows the places of the form by, in the order of the fields.
constexpr QStringView kFieldNames[] = {
    u"Платежное поручение №", u"Дата", u"Вид платежа", u"Статус", u"Сумма прописью", u"ИНН плательщика",
    u"КПП плательщика", u"Сумма", u"Плательщик", u"Сч. № плательщика", u"Банк плательщика", u"БИК банка плательщика",
    u"Второй код банка плательщика", u"Сч. № банка плательщика", u"Банк получателя", u"БИК банка получателя",
    u"Второй код банка получателя", u"Сч. № банка получателя", u"ИНН получателя", u"КПП получателя",
    u"Сч. № получателя", u"Получатель", u"Вид оп.", u"Наз. пл.", u"Код", u"Срок плат.", u"Очер. плат.", u"КБК", u"ОКТМО",
    u"Основание платежа", u"Налоговый период", u"Номер документа", u"Дата документа", u"Тип платежа",
    u"Назначение платежа", u"М.П.", u"Отметка о второй подписи",
};
// kFieldNames is indexed by the field's number, so it must follow OrderFormField one for one.
static_assert(std::size(kFieldNames) == kOrderFormFieldCount, "every field has its name");

// For example, Payer and Purpose left out give a message naming «Плательщик», «Назначение
// платежа».
QString unfitProblem(const std::vector<OrderFormField> &leftOut)
{
    QStringList names;
    for (const OrderFormField field : leftOut)
        names << u'«' + kFieldNames[static_cast<std::size_t>(field)].toString() + u'»';
    return QStringLiteral(u" Документ не напечатан: даже самым мелким шрифтом на бланке не помещается ")
        + names.join(QStringLiteral(u", ")) + QStringLiteral(u" !");
}

// Prints the orders one after another into one report.
class OrderPrinter {
public:
    // mAsk refers to services.ask and mPrint to `print`, so both must outlive the printer. If the
    // settings cannot be read, mVariant stays default-constructed. A failure to open the number
    // table goes to mPrint.error, which buildOrderPrint checks before printing anything.
    OrderPrinter(Session &session, const OrderPrintLook &look, const OrderPrintServices &services, OrderPrint &print)
        : mLookups(session)
        , mNumbers(session, tableDef("Plat"))
        , mBanks(services.banks)
        , mBudgetCodes(services.budgetCodes)
        , mLook(look)
        , mAsk(services.ask)
        , mPrint(print)
    {
        Table setup(session, tableDef("SetUp"));
        if (setup.open() && loadCurrentVariant(setup))
            mVariant = orderPrintVariantOf(setup.record());
        if (!mNumbers.open())
            mPrint.error = mNumbers.error();
    }

    void print(const Record &order)
    {
        const OrderToPrint read = readOrderToPrint(order, mLookups, mVariant);
        // The entry is added before the checks, so an order that fails them or does not fit still
        // appears in the results.
        PrintedOrder &met = mPrint.orders.emplace_back();
        met.id = order.integer(PLA::NUMBER);
        met.number = read.data.number;
        met.date = read.data.date;
        // Each question is recorded on the order's entry before the caller's callback answers it.
        const auto ask = [this, &met](const QString &question) {
            met.questions << question;
            return mAsk(met, question);
        };
        // The reused-number date is looked up only if the check calls this lambda.
        const PrintCheckServices check{mBanks, mBudgetCodes, [this, &order] { return reusedNumberDate(mNumbers, order); }, ask};
        // An order that fails the check gets no pages and no unfit message.
        if (!CheckPlatPrint(mVariant.checkRequisites, read.check, check))
            return;
        ReportPage page;
        drawBlankOrderForm(page, mLook.fontFamily, mLook.colour);
        const auto leftOut = placeOrderValues(page, fillOrderForm(read.data, mVariant.settings), mLook.fontFamily, mLook.colour);
        // A single unfit field drops the whole order rather than printing it incomplete.
        if (!leftOut.empty()) {
            met.unfit = unfitProblem(leftOut);
            return;
        }
        if (mLook.paymentQr)
            placePaymentQr(page, paymentQrText(paymentQrOfOrder(order, mLookups, mVariant.taxes)), mLook.fontFamily,
                           mLook.colour);
        // Copies 2..n are copies of the finished page, and the last push moves it. With copies 0
        // or 1, exactly one page is added.
        for (int copy = 1; copy < read.copies; ++copy)
            mPrint.report.pages.push_back(page);
        mPrint.report.pages.push_back(std::move(page));
        met.printed = true;
        // Each printed order overwrites payeeMail, so after a run it holds the value of the last
        // order printed.
        mPrint.payeeMail = read.payeeMail;
    }

private:
    OrderLookups mLookups;
    Table mNumbers; // the search for a number used twice in the year
    RememberedCodeDirectory mBanks;
    RememberedCodeDirectory mBudgetCodes;
    OrderPrintLook mLook;
    const std::function<bool(const PrintedOrder &, const QString &)> &mAsk;
    OrderPrint &mPrint;
    OrderPrintVariant mVariant;
};

// Starts on the BY_DATE key at the period's start and reads forward until a date past the end.
// Running out of records ends the walk without error; any other store error is returned.
StoreError walkPeriod(Table &plat, const Period &period, OrderPrinter &printer)
{
    plat.clear();
    plat.record().setInteger(PLA::DATEX, period.start);
    plat.setAt(plat.key("BY_DATE"));
    while (plat.next()) {
        if (plat.record().integer(PLA::DATEX) > period.end)
            return {};
        printer.print(plat.record());
    }
    const StoreError error = plat.error();
    return error.code == ErrorCode::RecordNotFound ? StoreError() : error;
}

// A missing record is not an error: nothing is printed and the returned error stays empty.
StoreError printOne(Table &plat, std::int64_t id, OrderPrinter &printer)
{
    plat.clear();
    plat.record().setInteger(PLA::NUMBER, id);
    if (plat.get(plat.key("KEY_1"))) {
        printer.print(plat.record());
        return {};
    }
    const StoreError error = plat.error();
    return error.code == ErrorCode::RecordNotFound ? StoreError() : error;
}

} // namespace

QString orderPrintName(const OrderPrintSelection &selection)
{
    return selection.period ? QStringLiteral(u"Группа платежных поручений") : QStringLiteral(u"Платежное поручение в банк");
}

OrderPrint buildOrderPrint(Session &session, const OrderPrintSelection &selection, const OrderPrintLook &look,
                           const OrderPrintServices &services)
{
    OrderPrint print;
    print.report.title = orderPrintName(selection);
    Table plat(session, tableDef("Plat"));
    if (!plat.open()) {
        print.error = plat.error();
        return print;
    }
    OrderPrinter printer(session, look, services, print);
    // This catches the printer's failure to open its number table.
    if (print.error)
        return print;
    print.error = selection.period ? walkPeriod(plat, *selection.period, printer) : printOne(plat, selection.orderId, printer);
    return print;
}

// Starts on KEY_3 at (year, number) and takes the next record. The search can land on a later
// record, so year and number are compared again; a mismatch or the end of the table gives nullopt.
std::optional<std::int64_t> orderIdOfNumber(Session &session, int year, int number)
{
    Table plat(session, tableDef("Plat"));
    if (!plat.open())
        return std::nullopt;
    plat.record().setInteger(PLA::YEAR, year);
    plat.record().setInteger(PLA::NOMER, number);
    plat.setAt(plat.key("KEY_3"));
    if (!plat.next() || plat.record().integer(PLA::YEAR) != year || plat.record().integer(PLA::NOMER) != number)
        return std::nullopt;
    return plat.record().integer(PLA::NUMBER);
}

} // namespace kovrida
