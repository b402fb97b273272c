#pragma once

#include "payments/ExpandPurpose.h"
#include "payments/PaymentQr.h"
#include "store/StoreError.h"

#include <cstdint>
#include <optional>

namespace kovrida {

class OrderLookups;
class Record;
class Session;

// The payment QR code of an order (a Plat record), its parties read through `lookups`; a party that is
// gone reads blank.
PaymentQr paymentQrOfOrder(const Record &order, OrderLookups &lookups, const PurposeTaxes &taxes);

// The payment QR code of the stored order with this record number (PLA:NUMBER), its parties read from
// their cards; nullopt when the order is not there or cannot be read (`error` is set for the latter).
std::optional<PaymentQr> paymentQrOfStoredOrder(Session &session, std::int64_t orderId, const PurposeTaxes &taxes,
                                                StoreError &error);

} // namespace kovrida
