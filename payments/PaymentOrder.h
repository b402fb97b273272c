#pragma once

#include "payments/PaymentOrderRemark.h"
#include "store/Dates.h"

#include <QString>

namespace kovrida {

class Record;
struct PaymentOrderDefaults;

// A payment order over a record buffer of the table Plat: the rules that belong to the order itself,
// whoever shows or stores it. The buffer must outlive this object.
class PaymentOrder {
public:
    explicit PaymentOrder(Record &plat);

    // The purpose and the budget indicators, read from and written to PLA:REMARK_1 (each part in its
    // own columns, so that writing one leaves the others as they were).
    PaymentOrderRemark remark() const;
    void setRemark(const PaymentOrderRemark &remark);
    QString purpose() const { return remark().purpose; }
    void setPurpose(const QString &purpose);
    QString indicator(BudgetIndicator which) const { return remark().indicator(which); }
    void setIndicator(BudgetIndicator which, const QString &value);
    bool indicatorsPresent() const { return remark().indicatorsPresent(); }

    // Sets PLA:YEAR to the year of PLA:DATEX (0 while the order has no date), as every save does.
    void rebuildYear();

    // Readies an order the list has just numbered. A fresh one (PLA:YEAR 0) gets the defaults of the
    // settings variant and the date: the working date moved by the variant's day offset. A copy
    // (PLA:YEAR set) keeps what it copied but moves to that date, its due date keeping its distance
    // from the date. Both are marked as not passed through the bank.
    void prime(const PaymentOrderDefaults &defaults, DayNumber workingDate);

    // "Выписка от 05.03.2024 г." when the order passed through the bank, else "Нет выписки из банка".
    QString bankPassageText() const;

private:
    void primeFresh(const PaymentOrderDefaults &defaults, DayNumber date);
    void primeCopy(DayNumber date);

    Record &mRecord;
};

} // namespace kovrida
