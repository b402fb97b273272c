#include "payments/SingleTaxOrder.h"

#include "payments/PayeeCard.h"
#include "payments/PaymentOrderRemark.h"
#include "shell/rules/PaymentRules.h"
#include "store/Fields.h"
#include "store/Record.h"

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Taxes are paid in the fifth turn of the Civil Code's order of priority (art. 855).
constexpr std::int64_t kTaxPriority = 5;
constexpr std::int64_t kSingleTaxStatus = 1;
constexpr QStringView kNoValue = u"0";
constexpr QStringView kSingleTaxPurpose = u"Единый налоговый платеж";

} // namespace

std::optional<std::int64_t> treasuryPayee(Table &clients, const SingleTaxPayment &payment)
{
    return payeeCard(clients, {payment.payeeName.toString(), payment.payeeInn.toString(), payment.payeeKpp.toString(),
                               payment.bankName.toString(), payment.bik.toString(), payment.payeeAccount.toString(),
                               payment.treasuryAccount.toString(), u"ЕНП"_s});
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
