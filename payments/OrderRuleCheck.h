#pragma once

#include "payments/PaymentOrderRemark.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kovrida {

class Record;

// What the rules in force on the date of an order look at, as the order is printed or exported.
struct OrderRuleFacts {
    QDate date;
    int status = 0;            // field 101, 0 when none
    PaymentOrderRemark remark; // the purpose as printed (placeholders expanded) and fields 104-110
    QString uin;               // field 22
    QString incomeType;        // field 20
    QString paymentKind;       // field 5 as printed; blank when the order prints none
    QString payeeAccount;      // field 17
    QString payeeBik;          // field 14
};

// The facts of a Plat record with its payee (a Clients record, nullptr when there is none), the printed
// payment kind and the purpose as it goes out.
OrderRuleFacts orderRuleFacts(const Record &order, const Record *payee, const QString &paymentKind,
                              const QString &purpose);

// What breaks the rules in force on the order's date, one line each, in the order of the form's
// fields: the payment kind, the income-type code, the status, the budget indicators of the single tax payment, field 110,
// the purpose (its length in an electronic order, characters a bank refuses, a VAT rate no longer in
// force), the UIN. Empty when the order keeps every rule.
QStringList orderRuleProblems(const OrderRuleFacts &facts);

} // namespace kovrida
