#pragma once

#include "shell/rules/DatedRule.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>
#include <vector>

namespace kovrida {

// The rules of payment orders that change with time, each row with the dates it is in force and its
// legal source. Rows marked "to be confirmed" in their source restate secondary sources.

// --- VAT rates -------------------------------------------------------------------------------------

enum class VatRateKind {
    General,    // the general rate
    Reduced,    // the reduced rate (food, children's goods, medicines)
    Simplified, // the rates of payers under the simplified system
    Zero,       // export and the like
    Estimated,  // stated as "22/122": the tax contained in an amount with it, computed at the rate
};

struct VatRate {
    std::int64_t hundredths; // the percent in hundredths: 2200 for 22 %
    VatRateKind kind;
    Validity validity;
};

// Every VAT rate the table knows, in force or not.
std::span<const VatRate> vatRates();

// The general rate in force on `date` in hundredths of a percent (2200 from 2026).
std::int64_t generalVatRate(const QDate &date);

// Whether a rate (hundredths of a percent) is one of the rates in force on `date`. Rates the table
// never knew (a foreign or a typed rate) are not judged and count as in force.
bool vatRateInForce(std::int64_t hundredths, const QDate &date);

// --- Codes of fields of the order --------------------------------------------------------------------

// A value of a field of the order with its meaning.
struct FieldCode {
    QStringView code;
    QStringView meaning;
    Validity validity;
};

// Field 101, the status of the originator of a payment to the budget.
std::span<const FieldCode> payerStatuses();
// Field 5, the kind of payment; any value a bank sets for itself is allowed beside these.
std::span<const FieldCode> paymentKindValues();
// Field 110, the payment type.
std::span<const FieldCode> paymentTypeValues();
// Field 20, the income-type code of a transfer of income to a person.
std::span<const FieldCode> incomeTypeCodes();

// The codes of `table` in force on `date`, in the table's order.
std::vector<FieldCode> codesInForce(std::span<const FieldCode> table, const QDate &date);

// How a value of a field stands against its table on a date.
enum class CodeStanding {
    InForce,   // a row of the table covers the date
    Withdrawn, // the table knows the value, but no row of it covers the date
    Unknown,   // the table does not know the value
};
CodeStanding codeStanding(std::span<const FieldCode> table, QStringView code, const QDate &date);

// The row of `table` with this code in force on `date`, else its last row; nullptr when the table
// does not know the code (letter case ignored).
const FieldCode *findCode(std::span<const FieldCode> table, QStringView code, const QDate &date);

// --- Limits --------------------------------------------------------------------------------------------

// The most characters of the purpose (field 24) an electronic order may carry.
struct PurposeLimit {
    qsizetype characters;
    Validity validity;
};
qsizetype electronicPurposeLimit(const QDate &date);

// --- The single tax payment ----------------------------------------------------------------------------

// The requisites of the single tax payment (ЕНП) to the Federal Treasury.
struct SingleTaxPayment {
    QStringView budgetCode;      // field 104
    QStringView payeeName;       // field 16
    QStringView payeeInn;        // field 61
    QStringView payeeKpp;        // field 103
    QStringView bankName;        // field 13
    QStringView bik;             // field 14
    QStringView treasuryAccount; // field 15: the account of the unified treasury account in the bank
    QStringView payeeAccount;    // field 17: the treasury account
    QStringView payerStatus;     // field 101 for organisations and entrepreneurs
    Validity validity;
};

// The requisites in force on `date`; nullptr before the single tax payment began (2023).
const SingleTaxPayment *singleTaxPayment(const QDate &date);

// Whether `budgetCode` is the code of the single tax payment of any period.
bool isSingleTaxPaymentCode(QStringView budgetCode);

} // namespace kovrida
