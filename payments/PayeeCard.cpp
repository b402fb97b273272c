#include "payments/PayeeCard.h"

#include "store/BlankText.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

namespace kovrida {

namespace {

// A natural person's INN has 12 digits.
constexpr qsizetype kPersonInnLength = 12;

bool samePayee(const Record &card, const PayeeCard &payee)
{
    const auto same = [&card](Field field, const QString &value) { return trimBlanks(card.text(field)) == value; };
    return same(CLI::COUNT1, payee.account) && same(CLI::BIK1, payee.bik) && (payee.inn.isEmpty() || same(CLI::INN, payee.inn));
}

} // namespace

std::optional<std::int64_t> payeeCard(Table &clients, const PayeeCard &payee)
{
    clients.set(clients.key("BY_NUMBER"));
    while (clients.next())
        if (samePayee(clients.record(), payee))
            return clients.record().integer(CLI::NOMER);
    if (clients.error().code != ErrorCode::RecordNotFound)
        return std::nullopt;
    clients.prime();
    Record &card = clients.record();
    card.setText(CLI::PAY_1, payee.name);
    card.setText(CLI::INN, payee.inn);
    card.setText(CLI::KPP, payee.kpp);
    card.setText(CLI::BANK1, payee.bankName);
    card.setText(CLI::BIK1, payee.bik);
    card.setText(CLI::COUNT1, payee.account);
    card.setText(CLI::COUNT2, payee.corrAccount);
    card.setText(CLI::NAME, payee.shortName);
    card.setInteger(CLI::FIZIK, payee.inn.size() == kPersonInnLength ? 1 : 0);
    if (!clients.addNumbered() || !clients.put())
        return std::nullopt;
    return card.integer(CLI::NOMER);
}

} // namespace kovrida
