#include "payments/PaymentOrder.h"

#include "payments/PaymentOrderDefaults.h"
#include "store/Fields.h"
#include "store/Record.h"

namespace kovrida {

PaymentOrder::PaymentOrder(Record &plat)
    : mRecord(plat)
{
}

PaymentOrderRemark PaymentOrder::remark() const
{
    return PaymentOrderRemark::split(mRecord.text(PLA::REMARK_1));
}

void PaymentOrder::setRemark(const PaymentOrderRemark &remark)
{
    mRecord.setText(PLA::REMARK_1, remark.joined());
}

void PaymentOrder::setPurpose(const QString &purpose)
{
    PaymentOrderRemark parts = remark();
    parts.purpose = purpose;
    setRemark(parts);
}

void PaymentOrder::setIndicator(BudgetIndicator which, const QString &value)
{
    PaymentOrderRemark parts = remark();
    parts.indicator(which) = value;
    setRemark(parts);
}

void PaymentOrder::rebuildYear()
{
    const QDate date = dateFromDayNumber(static_cast<DayNumber>(mRecord.integer(PLA::DATEX)));
    mRecord.setInteger(PLA::YEAR, date.isValid() ? date.year() : 0);
}

void PaymentOrder::prime(const PaymentOrderDefaults &defaults, DayNumber workingDate)
{
    const DayNumber date = workingDate + defaults.dayOffset;
    if (mRecord.integer(PLA::YEAR) == 0)
        primeFresh(defaults, date);
    else
        primeCopy(date);
    rebuildYear();
    mRecord.setInteger(PLA::D_BANK, kNoDate);
}

void PaymentOrder::primeFresh(const PaymentOrderDefaults &defaults, DayNumber date)
{
    mRecord.setInteger(PLA::PAY, defaults.payer);
    mRecord.setInteger(PLA::QU1, defaults.priority);
    mRecord.setInteger(PLA::DATEX, date);
    mRecord.setInteger(PLA::USL_1, date);
    mRecord.setInteger(PLA::SR1, defaults.setDueDate ? date : kNoDate);
    if (defaults.askPayee)
        mRecord.setInteger(PLA::POTREB, 0);
    else if (mRecord.integer(PLA::POTREB) == 0)
        mRecord.setInteger(PLA::POTREB, defaults.payer);
    mRecord.setInteger(PLA::CHEM_VID, defaults.paymentKind);
    mRecord.setDecimal(PLA::S1, Decimal(0, kMoneyPlaces));
    mRecord.setInteger(PLA::KE, defaults.copies);
    mRecord.setInteger(PLA::ERASE_3, defaults.noPaymentKind ? 1 : 0);
    mRecord.setInteger(PLA::STATUS, defaults.status);
    mRecord.setInteger(PLA::VID, defaults.project);
}

void PaymentOrder::primeCopy(DayNumber date)
{
    const auto oldDate = mRecord.integer(PLA::DATEX);
    const auto dueDate = mRecord.integer(PLA::SR1);
    // Without an old date the distance is unknown: the due date then moves to the new date itself.
    const auto gap = dueDate != kNoDate && oldDate != kNoDate ? dueDate - oldDate : 0;
    mRecord.setInteger(PLA::DATEX, date);
    if (dueDate != kNoDate)
        mRecord.setInteger(PLA::SR1, date + gap);
}

QString PaymentOrder::bankPassageText() const
{
    const auto bankDate = static_cast<DayNumber>(mRecord.integer(PLA::D_BANK));
    if (bankDate == kNoDate)
        return QStringLiteral(u"Нет выписки из банка");
    return QStringLiteral(u"Выписка от ") + formatDate(bankDate) + QStringLiteral(u" г.");
}

} // namespace kovrida
