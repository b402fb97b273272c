#pragma once

#include "output/Period.h"
#include "output/report/ReportPage.h"
#include "store/StoreError.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kovrida {

class CodeDirectory;
class Session;

// The payment orders to print: one order by its record number (PLA:NUMBER), or, when a period is
// given, every order dated inside it (both ends included), in date order.
struct OrderPrintSelection {
    std::int64_t orderId = 0;
    std::optional<Period> period;
};

// The name of the print of `selection`: "Платежное поручение в банк" for one order, "Группа
// платежных поручений" for a period. The report start dialog and the report carry it.
QString orderPrintName(const OrderPrintSelection &selection);

// One order the print met, and what became of it.
struct PrintedOrder {
    std::int64_t id = 0;    // PLA:NUMBER
    int number = 0;         // PLA:NOMER
    DayNumber date = kNoDate;
    QStringList questions;  // the questions the check asked about it, in order
    QString unfit;          // what of it does not fit the form even at the smallest size; empty when all fits
    bool printed = false;   // false when an answer "no" or a text too long for the form kept it out
};

// What the print needs from around it.
struct OrderPrintServices {
    const CodeDirectory &banks;
    const CodeDirectory &budgetCodes;
    // Asks whether to print `order` despite the problem `question` ("|" breaks the line); true when
    // the answer is yes.
    std::function<bool(const PrintedOrder &order, const QString &question)> ask;
};

// The print of a selection: the pages (each order in as many copies as it asks for), the orders met
// in the order they were met, and the store's failure if the walk met one.
struct OrderPrint {
    Report report;
    QString payeeMail; // the e-mail address of the payee of the last order printed, for sending the report
    std::vector<PrintedOrder> orders;
    StoreError error;
};

// How the printed form looks: the font of its texts, the colour of its texts, lines and frames, and
// whether the payment's QR code stands under it.
struct OrderPrintLook {
    QString fontFamily = ReportFont{}.family;
    QColor colour = Qt::black;
    bool paymentQr = false; // the payment's QR code in the margin under each form
};

// Prints the orders of `selection` on form 0401060 in `look`, as the current
// settings variant writes them. Each order passes the check before printing (when the variant asks for
// it); an order the user answers "no" for, or whose text does not fit its place on the form even at
// the smallest size, is left out and the run goes on with the next. A group walks the date key from
// the start of its period and reads no order beyond it. Nothing stored changes.
OrderPrint buildOrderPrint(Session &session, const OrderPrintSelection &selection, const OrderPrintLook &look,
                           const OrderPrintServices &services);

// The record number of the order numbered `number` (PLA:NOMER) in `year`; nullopt when there is none
// (or Plat cannot be read, which the store has said).
std::optional<std::int64_t> orderIdOfNumber(Session &session, int year, int number);

} // namespace kovrida
