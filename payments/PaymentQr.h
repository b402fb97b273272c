#pragma once

#include "payments/ExpandPurpose.h"
#include "payments/PaymentOrderRemark.h"
#include "store/Decimal.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace kovrida {

class Record;

// A payment as the QR code of a bill carries it (ГОСТ Р 56042-2014): the payee and its bank, the
// amount, the purpose and the budget indicators. An empty text is a requisite the code leaves out.
struct PaymentQr {
    QString payeeName;   // Name, at most 160 characters
    QString account;     // PersonalAcc, the payee's account
    QString bankName;    // BankName, at most 45 characters
    QString bik;         // BIC
    QString corrAccount; // CorrespAcc; empty for a bank without one (the code then says "0")
    std::optional<Decimal> amount; // Sum, written in kopecks
    QString purpose;     // Purpose, at most 210 characters
    QString payeeInn;    // PayeeINN
    QString payeeKpp;    // KPP
    QString payerInn;    // PayerINN
    QString status;      // DrawerStatus, field 101
    std::array<QString, kBudgetIndicatorCount> indicators; // CBC, OKTMO, PaytReason, TaxPeriod, DocNo, DocDate, TaxPaytKind
    QString uin;         // UIN, field 22

    bool operator==(const PaymentQr &) const = default;
};

// The payment of an order to the payee of its card: the purpose as the bank gets it (placeholders
// expanded for the amount, line breaks made blanks), the status and indicators when the order has
// indicators, the code of field 22. A text longer than the code allows is cut to it.
PaymentQr paymentQrOfOrder(const Record &order, const Record &payer, const Record &payee, const PurposeTaxes &taxes);

// The requisites the code carries, in its order, each as "Key=Value"; those left out are not listed.
QStringList paymentQrFields(const PaymentQr &payment);

// The text of the code: "ST00012" (UTF-8), the separator "|" (another sign when a value holds "|"),
// then the requisites as Key=Value, the mandatory five first.
QString paymentQrText(const PaymentQr &payment);

// What a QR text said: the payment, and what is wrong in it (each line naming the requisite); the
// payment is good to use only when there are no problems.
struct PaymentQrReading {
    PaymentQr payment;
    QStringList problems;
};

// Reads a QR text (leading and trailing blanks and line breaks ignored): the header ST0001 with its
// encoding digit and separator, the mandatory requisites, and every value by the requisite checks of
// the order (INN, KPP, BIK, accounts against the BIK, KBK) and by its width. Keys the program does not
// use are passed over.
PaymentQrReading readPaymentQr(const QString &text);

// The text of the bytes a QR code holds, in the encoding its header names (1 Windows-1251, 2 UTF-8,
// 3 KOI8-R); bytes without the header are taken as UTF-8.
QString paymentQrTextOfBytes(QByteArrayView bytes);

// Writes the payment into an order: the payee (counterparty `payee`), amount, purpose, status,
// budget indicators and code; the rest of the order stays as it was.
void fillOrderFromQr(Record &order, const PaymentQr &payment, std::int64_t payee);

} // namespace kovrida
