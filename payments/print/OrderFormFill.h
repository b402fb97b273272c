#pragma once

#include "payments/PaymentOrderRemark.h"
#include "payments/SumInWords.h"
#include "payments/print/OrderFormValues.h"
#include "store/Dates.h"
#include "store/Decimal.h"

#include <QString>

namespace kovrida {

// How the settings variant writes a printed order.
struct OrderPrintSettings {
    int numberFormat = 0;   // SET:FORMATNOMERPP: 1 plain, 2 three digits, else four digits
    int dateFormat = 0;     // SET:FORMATDATE
    int sumFormat = 14;     // SET:FORMATS, the format of FormatSum
    WordsOptions words;     // how the amount in words ends
    QString signatureFlags; // SET:SOTA: its 9th character chooses the second-signature note
};

// A party of the order as its card gives it.
struct OrderPrintParty {
    QString name;
    QString inn;
    QString kpp;
    QString account;
    QString bank;
    QString bik;
    QString secondBik;
    QString bankAccount;
    bool noStamp = false;         // CL2:NOSTAMP, the payer signs without a seal
    bool noSecondSignature = false; // CL2:NO2SEAL
};

// What one order prints, as stored.
struct OrderPrintData {
    int number = 0;
    bool hideNumber = false; // PLA:B1
    DayNumber date = kNoDate;
    bool hideDate = false;   // PLA:B2
    QString kind;            // the name of the payment kind
    bool hideKind = false;   // PLA:ERASE_3 non-zero
    int status = 0;
    Decimal amount;
    PaymentOrderRemark remark; // the purpose with its placeholders expanded, and the budget indicators
    QString paymentCode;     // PLA:ERASE_2
    QString incomeType;      // PLA:NAZ_PL
    DayNumber dueDate = kNoDate;
    int priority = 0;
    OrderPrintParty payer;
    OrderPrintParty payee;
};

// The order's number as the title carries it: blank for 0; by `numberFormat` plain, in three
// digits (only the last three of a larger number) or in four digits, with leading zeros.
QString printedOrderNumber(int number, int numberFormat);

// A date written as `dateFormat` asks: "7.10.2024", "7 октября 2024 г.", "07.10.2024 года" …;
// 07.10.2024 for any code without a form of its own.
QString printedOrderDate(DayNumber day, int dateFormat);

// The due date: as 07.10.2024 under the date formats 5 and the default, otherwise as 7.10.2024.
QString printedDueDate(DayNumber day, int dateFormat);

// The note above the second signature line: empty unless the payer signs alone.
QString secondSignatureNote(const OrderPrintParty &payer, const QString &signatureFlags);

// The texts of the form for `order`.
OrderFormValues fillOrderForm(const OrderPrintData &order, const OrderPrintSettings &settings);

} // namespace kovrida
