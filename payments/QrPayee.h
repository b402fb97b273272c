#pragma once

#include "store/StoreError.h"

#include <cstdint>
#include <optional>

namespace kovrida {

class Session;
struct PaymentQr;

// The counterparty a payment read from a QR code goes to: the card with the payee's account at the
// payee's bank (and its INN, when the code gives one), or else a new card made from the code. Nullopt
// when the cards could not be read or the new one not added (`error` says why).
std::optional<std::int64_t> counterpartyForQr(Session &session, const PaymentQr &payment, StoreError &error);

} // namespace kovrida
