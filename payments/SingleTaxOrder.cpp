#include "payments/SingleTaxOrder.h"

#include "payments/PaymentOrderRemark.h"
#include "shell/rules/PaymentRules.h"
#include "store/BlankText.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Taxes are paid in the fifth turn of the Civil Code's order of priority (art. 855).
constexpr std::int64_t kTaxPriority = 5;
constexpr std::int64_t kSingleTaxStatus = 1;
constexpr QStringView kNoValue = u"0";
constexpr QStringView kSingleTaxPurpose = u"Единый налоговый платеж";

bool isTreasuryCard(const Record &card, const SingleTaxPayment &payment)
{
    return trimBlanks(card.text(CLI::INN)) == payment.payeeInn && trimBlanks(card.text(CLI::COUNT1)) == payment.payeeAccount
        && trimBlanks(card.text(CLI::BIK1)) == payment.bik;
}

} // namespace

std::optional<std::int64_t> treasuryPayee(Table &clients, const SingleTaxPayment &payment)
{
    clients.set(clients.key("BY_NAME"));
    while (clients.next()) {
        if (isTreasuryCard(clients.record(), payment))
            return clients.record().integer(CLI::NOMER);
    }
    if (clients.error().code != ErrorCode::RecordNotFound)
        return std::nullopt;
    clients.prime();
    Record &card = clients.record();
    card.setText(CLI::PAY_1, payment.payeeName.toString());
    card.setText(CLI::INN, payment.payeeInn.toString());
    card.setText(CLI::KPP, payment.payeeKpp.toString());
    card.setText(CLI::BANK1, payment.bankName.toString());
    card.setText(CLI::BIK1, payment.bik.toString());
    card.setText(CLI::COUNT1, payment.payeeAccount.toString());
    card.setText(CLI::COUNT2, payment.treasuryAccount.toString());
    card.setText(CLI::NAME, u"ЕНП"_s);
    if (!clients.addNumbered() || !clients.put())
        return std::nullopt;
    return clients.record().integer(CLI::NOMER);
}

void makeSingleTaxOrder(Record &order, PaymentOrderRemark &remark, std::int64_t payee, const SingleTaxPayment &payment)
{
    order.setInteger(PLA::POTREB, payee);
    order.setInteger(PLA::STATUS, kSingleTaxStatus);
    order.setInteger(PLA::QU1, kTaxPriority);
    order.setText(PLA::ERASE_2, kNoValue.toString());
    remark.purpose = kSingleTaxPurpose.toString();
    remark.indicator(BudgetIndicator::BudgetCode) = payment.budgetCode.toString();
    for (BudgetIndicator which : {BudgetIndicator::Oktmo, BudgetIndicator::Basis, BudgetIndicator::TaxPeriod,
                                  BudgetIndicator::DocumentNumber, BudgetIndicator::DocumentDate})
        remark.indicator(which) = kNoValue.toString();
    remark.indicator(BudgetIndicator::PaymentType).clear();
}

} // namespace kovrida
