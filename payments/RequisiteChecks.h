#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kovrida {

// What a requisite check found: nothing when the value is valid (or empty), else the message to
// show. Every message is a static text, so no check allocates memory, whatever it finds.
using CheckResult = std::optional<QString>;

// The checks take values as they are held in the records: leading and trailing blanks carry no
// meaning and are ignored. An empty value is always valid. All of them accept any text, never
// throw and are safe to call from any thread.

// Taxpayer number: 10 digits (organisation) or 12 (natural person), optionally after a Latin "F";
// `naturalPerson` says which kind the holder is. The check digits are verified.
CheckResult CheckINN(QStringView inn, bool naturalPerson);

// Tax registration reason code: 9 digits, or the single "0".
CheckResult CheckKPP(QStringView kpp);

// Bank identification code: 9 digits.
CheckResult CheckBIK(QStringView bik);

// Budget classification code: 20 digits.
CheckResult CheckKBK(QStringView kbk);

// Payment identifier (field 22, УИН/УИП): "0" for a budget payment without one, else 20 or 25 digits,
// not all zeros, the last one the check digit.
CheckResult CheckUIN(QStringView uin);

// Settlement account against the BIK of its bank: 20 digits, 9-digit BIK, control key.
// Treasury accounts ("03…") carry no control key and pass on their form alone.
CheckResult CheckAccount(QStringView account, QStringView bik);

// Correspondent account against the BIK of its bank: as CheckAccount, and a cash settlement
// centre of the central bank has none.
CheckResult CheckCorrAccount(QStringView corrAccount, QStringView bik);

// A BIK ending in 000, 001 or 002 belongs to a cash settlement centre of the central bank.
// Missing or blank characters in those places count as "0".
bool isCashSettlementCentre(QStringView bik);

// Whether a payee is a natural person as the income-type code (field 20) asks: a 12-digit INN, or a
// settlement account of a person (408…, 423…).
bool isPersonPayee(QStringView inn, QStringView account);

// True when every character is one of the digits 0–9 (so also for an empty text).
bool isNumeric(QStringView text);

} // namespace kovrida
