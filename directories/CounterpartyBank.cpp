#include "directories/CounterpartyBank.h"

#include "payments/BankTowns.h"
#include "payments/PaymentOrderRemark.h"
#include "payments/RequisiteChecks.h"
#include "store/BlankText.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

namespace {

constexpr qsizetype kBikDigits = 9;

int bankNameWidth()
{
    return tableOf(CLI::BANK1).fields.at(static_cast<std::size_t>(CLI::BANK1.index)).size;
}

} // namespace

CounterpartyBank counterpartyBank(Session &session, const Record &bank)
{
    QString name = bank.text(BIK::NAMEP);
    const QString town = BankTowns(session).townNamed(bank.integer(BIK::TOWN));
    if (!town.isEmpty())
        name += QStringLiteral(", г. ") + town;
    return {bank.text(BIK::NEWNUM), clipBlanks(name.left(bankNameWidth())), bank.text(BIK::KSNP)};
}

std::optional<CounterpartyBank> findCounterpartyBank(Session &session, QStringView bik)
{
    Table banks(session, tableDef("BIKCode"));
    if (!banks.open())
        return std::nullopt;
    banks.clear();
    banks.record().setText(BIK::NEWNUM, trimBlanks(bik).left(kBikDigits).toString());
    if (!banks.get(banks.key("BY_BIK")))
        return std::nullopt;
    return counterpartyBank(session, banks.record());
}

} // namespace kovrida
