#include "payments/FormatSum.h"

#include "payments/Kopecks.h"

#include <array>
#include <cstdint>

namespace kovrida {

namespace {

constexpr int kGroupWidth = 3;

// One house format: the roubles grouped by thousands or plain, then (unless `separator` is
// null) the separator and the kopecks in two digits, then `suffix`.
struct SumFormat {
    bool grouped = false;
    QStringView separator;
    QStringView suffix;
    // A whole amount ends in "=" in place of separator and kopecks.
    bool wholeAsEquals = false;
};

// By format code, 1 to 18.
constexpr std::array<SumFormat, 18> kFormats {{
    {true, {}, {}},            // 1,234,567
    {false, {}, {}},           // 1234567
    {true, {}, u"="},          // 1,234,567=
    {false, u"-", {}, true},   // 1234567-89, 1234567=
    {true, u".", {}},          // 1,234,567.89
    {false, u".", {}},         // 1234567.89
    {true, u".", u"="},        // 1,234,567.89=
    {false, u".", u"="},       // 1234567.89=
    {true, u"=", {}},          // 1,234,567=89
    {false, u"=", {}},         // 1234567=89
    {true, u" ", {}},          // 1,234,567 89
    {false, u" ", {}},         // 1234567 89
    {true, u"-", {}},          // 1,234,567-89
    {false, u"-", {}},         // 1234567-89
    {false, u"-", u"="},       // 1234567-89=
    {false, u",", {}},         // 1234567,89
    {false, u",", u"="},       // 1234567,89=
    {false, u",", u" ="},      // 1234567,89 =
}};
constexpr int kDefaultFormatCode = 14;

const SumFormat &formatOf(int code)
{
    const bool known = code >= 1 && code <= static_cast<int>(kFormats.size());
    return kFormats[static_cast<std::size_t>(known ? code : kDefaultFormatCode) - 1];
}

QString groupedDigits(const QString &digits)
{
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % kGroupWidth == 0)
            text += u',';
        text += digits[i];
    }
    return text;
}

} // namespace

QString FormatSum(const Decimal &amount, int formatCode)
{
    const auto kopecks = toKopecks(amount);
    if (!kopecks)
        return {};
    const SumFormat &format = formatOf(formatCode);
    const std::uint64_t magnitude = *kopecks < 0 ? 0 - static_cast<std::uint64_t>(*kopecks)
                                                 : static_cast<std::uint64_t>(*kopecks);
    const std::uint64_t kopeckPart = magnitude % kKopecksPerRouble;
    const QString roubles = QString::number(magnitude / kKopecksPerRouble);
    QString text = *kopecks < 0 ? QStringLiteral(u"-") : QString();
    text += format.grouped ? groupedDigits(roubles) : roubles;
    if (format.wholeAsEquals && kopeckPart == 0) {
        text += u'=';
    } else if (!format.separator.isNull()) {
        text += format.separator;
        text += kopecksInFigures(static_cast<std::int64_t>(kopeckPart));
    }
    text += format.suffix;
    return text;
}

} // namespace kovrida
