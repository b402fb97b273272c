#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kovrida {

class Record;
class Session;

// What a counterparty card takes from the BIK directory for its bank.
struct CounterpartyBank {
    QString bik;         // the 9 digits
    QString name;        // the bank's name, then ", г. " and its town when the town is known
    QString corrAccount; // the bank's correspondent account
};

// The bank of a BIKCode record, its town looked up in BIKTown (a town not found leaves the name
// alone). The name is cut to the width of the card's bank field.
CounterpartyBank counterpartyBank(Session &session, const Record &bank);

// The bank with the BIK (its first 9 characters, leading blanks ignored); nothing when the
// directory has no such bank or cannot be read (the store has said why).
std::optional<CounterpartyBank> findCounterpartyBank(Session &session, QStringView bik);

} // namespace kovrida
