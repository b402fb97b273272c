#pragma once

#include <cstdint>
#include <optional>

namespace kovrida {

class Record;
class Table;
struct PaymentOrderRemark;
struct SingleTaxPayment;

// The Treasury as the payee of the single tax payment: the counterparty card with its INN and
// account found in `clients` (open), or added with the requisites of `payment` when there is none.
// Its number; nullopt when the table refused (clients.error() says why).
std::optional<std::int64_t> treasuryPayee(Table &clients, const SingleTaxPayment &payment);

// An order made a single tax payment to `payee` in one step: the payee, the status 01, the priority of
// taxes, the code (field 22) "0", and in `remark` the purpose and the budget indicators 104-110 (the
// budget code of the payment, 0 in 105-109, 110 empty). The amount, the payer and the dates stay.
void makeSingleTaxOrder(Record &order, PaymentOrderRemark &remark, std::int64_t payee, const SingleTaxPayment &payment);

} // namespace kovrida
