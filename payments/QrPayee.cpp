#include "payments/QrPayee.h"

#include "payments/PaymentQr.h"
#include "store/BlankText.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

namespace kovrida {

namespace {

// A natural person's INN has 12 digits.
constexpr qsizetype kPersonInnLength = 12;

bool samePayee(const Record &card, const PaymentQr &payment)
{
    const auto same = [&card](Field field, const QString &value) { return trimBlanks(card.text(field)) == value; };
    return same(CLI::COUNT1, payment.account) && same(CLI::BIK1, payment.bik)
           && (payment.payeeInn.isEmpty() || same(CLI::INN, payment.payeeInn));
}

} // namespace

std::optional<std::int64_t> counterpartyForQr(Session &session, const PaymentQr &payment, StoreError &error)
{
    Table clients(session, tableDef("Clients"));
    if (!clients.open()) {
        error = clients.error();
        return std::nullopt;
    }
    clients.set(clients.key("BY_NUMBER"));
    while (clients.next())
        if (samePayee(clients.record(), payment))
            return clients.record().integer(CLI::NOMER);
    if (clients.error().code != ErrorCode::RecordNotFound) {
        error = clients.error();
        return std::nullopt;
    }
    clients.prime();
    Record &card = clients.record();
    card.setText(CLI::PAY_1, payment.payeeName);
    card.setText(CLI::INN, payment.payeeInn);
    card.setText(CLI::KPP, payment.payeeKpp);
    card.setText(CLI::BIK1, payment.bik);
    card.setText(CLI::COUNT1, payment.account);
    card.setText(CLI::COUNT2, payment.corrAccount);
    card.setText(CLI::BANK1, payment.bankName);
    card.setInteger(CLI::FIZIK, payment.payeeInn.size() == kPersonInnLength ? 1 : 0);
    if (!clients.addNumbered()) {
        error = clients.error();
        return std::nullopt;
    }
    return card.integer(CLI::NOMER);
}

} // namespace kovrida
