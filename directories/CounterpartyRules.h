#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kovrida {

class Record;

// The KPP a counterparty has by default, made from its INN: the first four characters (the tax
// office) followed by "01001". The user is asked to check it.
QString kppFromInn(QStringView inn);

// A name typed or pasted on several lines, put on one: each line break becomes one blank, breaks
// at the very beginning go, and trailing blanks are clipped.
QString nameOnOneLine(QStringView name);

// What saving a counterparty card does to the record (prefix CLI): on insert a 12-digit INN (13
// with "F") marks a natural person; the name is put on one line; a blank short name gets the first
// 20 characters of the full name.
void completeCounterparty(Record &counterparty, bool inserting);

// The requisites of a counterparty the list checks on every row and the card as the user types.
enum class Requisite { Inn, Kpp, Account, CorrAccount };

// What the check of that requisite of a Clients record found (INN with the natural-person flag,
// the accounts against the BIK): its message, nothing when the requisite is valid or empty.
std::optional<QString> requisiteFault(const Record &counterparty, Requisite requisite);

} // namespace kovrida
