#include "payments/PurposeTemplate.h"

#include "payments/PaymentOrderRemark.h"
#include "store/Fields.h"
#include "store/Record.h"

namespace kovrida {

namespace {

const QString kReplace = QStringLiteral(u"Заменить");

} // namespace

PurposeTemplate PurposeTemplate::fromRecord(const Record &remark)
{
    return {remark.text(REM::REMARK), remark.text(REM::TYPE_INS).startsWith(kReplace), remark.integer(REM::CALC) != 0};
}

QString insertTemplate(const QString &purpose, const PurposeTemplate &chosen, const Decimal &amount,
                       const PurposeTaxes &taxes)
{
    const QString inserted = chosen.replaces ? cutPurpose(chosen.text) : appendLine(purpose, chosen.text);
    return chosen.expands ? cutPurpose(ExpandPurpose(inserted, amount, taxes)) : inserted;
}

void primeTemplate(Record &remark)
{
    if (remark.integer(REM::CALC) != 0)
        return;
    remark.setText(REM::TYPE_INS, kReplace);
    remark.setInteger(REM::CALC, 1);
}

} // namespace kovrida
