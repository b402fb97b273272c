#include "payments/QrPayee.h"

#include "payments/PayeeCard.h"
#include "payments/PaymentQr.h"
#include "store/Dictionary.h"
#include "store/Session.h"
#include "store/Table.h"

namespace kovrida {

std::optional<std::int64_t> counterpartyForQr(Session &session, const PaymentQr &payment, StoreError &error)
{
    Table clients(session, tableDef("Clients"));
    if (!clients.open()) {
        error = clients.error();
        return std::nullopt;
    }
    const auto payee = payeeCard(clients, {payment.payeeName, payment.payeeInn, payment.payeeKpp, payment.bankName,
                                           payment.bik, payment.account, payment.corrAccount, {}});
    if (!payee)
        error = clients.error();
    return payee;
}

} // namespace kovrida
