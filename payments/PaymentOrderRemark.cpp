/*
 * Packs an order's purpose and budget indicators into the fixed columns of PLA:REMARK_1, and
 * unpacks them again. split walks a running offset through the widths and clips each part. joined
 * pads each part to its width and clips only the whole text, so the inner blanks keep the columns
 * aligned.
 */
#include "payments/PaymentOrderRemark.h"

#include "store/BlankText.h"

namespace kovrida {

namespace {

// The widths of the indicator columns in their order after the purpose; 30 characters after them stay blank.
constexpr std::array<qsizetype, kBudgetIndicatorCount> kIndicatorWidths {40, 40, 10, 20, 30, 20, 10};

// The value is cut, then padded: "ab" at width 4 gives "ab  ", and "abcdef" gives "abcd".
QString column(const QString &value, qsizetype width)
{
    return value.left(width).leftJustified(width, u' ');
}

} // namespace

qsizetype indicatorWidth(BudgetIndicator which)
{
    return kIndicatorWidths[static_cast<std::size_t>(which)];
}

PaymentOrderRemark PaymentOrderRemark::split(QStringView stored)
{
    PaymentOrderRemark remark;
    remark.purpose = clipBlanks(stored.left(kPurposeWidth).toString());
    // The first indicator starts at offset 800, the second at 840 and the third at 880. A stored
    // text that ends early yields empty parts.
    qsizetype start = kPurposeWidth;
    for (std::size_t i = 0; i < kIndicatorWidths.size(); ++i) {
        remark.indicators[i] = clipBlanks(stored.mid(start, kIndicatorWidths[i]).toString());
        start += kIndicatorWidths[i];
    }
    return remark;
}

QString PaymentOrderRemark::joined() const
{
    QString stored = column(purpose, kPurposeWidth);
    for (std::size_t i = 0; i < kIndicatorWidths.size(); ++i)
        stored += column(indicators[i], kIndicatorWidths[i]);
    return clipBlanks(stored);
}

bool PaymentOrderRemark::indicatorsPresent() const
{
    for (const QString &value : indicators) {
        if (!clipBlanks(value).isEmpty())
            return true;
    }
    return false;
}

QString cutPurpose(const QString &purpose)
{
    return purpose.left(kPurposeWidth);
}

QString appendLine(const QString &purpose, const QString &line)
{
    QString result = purpose;
    // For example, "A" with the line "B  " gives "A\r\nB".
    if (!result.isEmpty() && !result.endsWith(u'\n'))
        result += QStringLiteral(u"\r\n");
    return cutPurpose(result + clipBlanks(line));
}

} // namespace kovrida
