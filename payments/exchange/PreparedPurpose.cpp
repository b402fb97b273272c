#include "payments/exchange/PreparedPurpose.h"

#include "payments/PaymentOrderRemark.h"
#include "store/BlankText.h"

namespace kovrida {

namespace {

// The exchange format joins this many line breaks of a purpose; later ones stay as they are.
constexpr int kJoinedLineBreaks = 10;
constexpr QStringView kLineBreak = u"\r\n";

} // namespace

QString joinPurposeLines(const QString &purpose)
{
    QString text = clipBlanks(purpose);
    for (int i = 0; i < kJoinedLineBreaks; ++i) {
        const qsizetype at = text.indexOf(kLineBreak);
        if (at < 0)
            break;
        text.replace(at, kLineBreak.size(), at == 0 ? QString() : QStringLiteral(u" "));
    }
    return clipBlanks(text);
}

QString preparedPurpose(QStringView purpose, const Decimal &amount, const PurposeTaxes &taxes)
{
    return joinPurposeLines(ExpandPurpose(purpose, amount, taxes).left(kPurposeWidth));
}

} // namespace kovrida
