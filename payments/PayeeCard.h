#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace kovrida {

class Table;

// A payee's requisites as a payment names them (a bill's QR code, the single tax payment), to find or
// make its counterparty card.
struct PayeeCard {
    QString name;
    QString inn;
    QString kpp;
    QString bankName;
    QString bik;
    QString account;
    QString corrAccount;
    QString shortName; // CLI:NAME of a card made for it
};

// The number of the card in `clients` (open) with the payee's account and BIK and, when the payee
// names one, its INN; the first such card by number. When there is none, a card added with the
// payee's requisites (a 12-digit INN marks a natural person). nullopt when the table refused
// (clients.error() says why).
std::optional<std::int64_t> payeeCard(Table &clients, const PayeeCard &payee);

} // namespace kovrida
