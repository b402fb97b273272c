#include "payments/OrderQr.h"

#include "payments/exchange/OrderLookups.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

namespace kovrida {

PaymentQr paymentQrOfOrder(const Record &order, OrderLookups &lookups, const PurposeTaxes &taxes)
{
    const Record blank(tableDef("Clients"));
    const Record *payer = lookups.counterparty(order.integer(PLA::PAY));
    const Record *payee = lookups.counterparty(order.integer(PLA::POTREB));
    return paymentQrOfOrder(order, payer ? *payer : blank, payee ? *payee : blank, taxes);
}

std::optional<PaymentQr> paymentQrOfStoredOrder(Session &session, std::int64_t orderId, const PurposeTaxes &taxes,
                                                StoreError &error)
{
    Table plat(session, tableDef("Plat"));
    if (!plat.open()) {
        error = plat.error();
        return std::nullopt;
    }
    plat.record().setInteger(PLA::NUMBER, orderId);
    if (!plat.get(plat.key("KEY_1"))) {
        if (plat.error().code != ErrorCode::RecordNotFound)
            error = plat.error();
        return std::nullopt;
    }
    OrderLookups lookups(session);
    return paymentQrOfOrder(plat.record(), lookups, taxes);
}

} // namespace kovrida
