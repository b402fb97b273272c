#include "payments/VatLine.h"

#include "payments/FormatSum.h"
#include "payments/Kopecks.h"
#include "payments/TaxShare.h"

namespace kovrida {

namespace {

// "20" for 20.00, "18.5" for 18.50.
QString rateText(const Decimal &rate)
{
    QString text = QString::fromStdString(rate.toString());
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

} // namespace

std::optional<QString> vatLine(const Decimal &amount, const Decimal &rate, int amountFormat)
{
    const auto rateUnits = toKopecks(rate);
    if (!rateUnits)
        return std::nullopt;
    const Decimal percent(*rateUnits, kPercentPlaces);
    if (percent.isZero())
        return QStringLiteral(u"Без НДС");
    const auto vat = taxShare(amount, percent, percent);
    if (!vat)
        return std::nullopt;
    return QStringLiteral(u"В том числе НДС: ") + rateText(percent) + QStringLiteral(u" %") + QStringLiteral(u" на сумму ")
        + FormatSum(*vat, amountFormat) + QStringLiteral(u" руб.");
}

} // namespace kovrida
