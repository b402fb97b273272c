/*
 * Holds the fifteen denominations in the window's order, with values in kopecks, and computes
 * amounts and totals in whole kopecks held in 64-bit integers. It also converts the counts to and
 * from the report's parameter text. That text is fifteen ten-character fields. kParameterField
 * maps each window index to its field slot, and both banknoteParameter and parseBanknoteParameter
 * go through the same map, so they must stay in step with each other.
 */
#include "tools/BanknoteCount.h"

#include <numeric>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Ten characters per field; a six-digit count fits, and leftJustified with truncation would cut
// anything longer.
constexpr qsizetype kParameterFieldWidth = 10;
// Where each count of the window's order stands among the fields of the report's parameter: the
// 5000-rouble notes came to the counter after the report's fields were laid out, so they go last.
constexpr std::array<std::size_t, kDenominationCount> kParameterField{14, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

} // namespace

const std::array<Denomination, kDenominationCount> &denominations()
{
    static const std::array<Denomination, kDenominationCount> all{{
        {MoneyKind::Banknote, u"5000 рублей"_s, 500'000, u"B5000"_s},
        {MoneyKind::Banknote, u"1000 рублей"_s, 100'000, u"B1000"_s},
        {MoneyKind::Banknote, u"500 рублей"_s, 50'000, u"B500"_s},
        {MoneyKind::Banknote, u"100 рублей"_s, 10'000, u"B100"_s},
        {MoneyKind::Banknote, u"50 рублей"_s, 5'000, u"B50"_s},
        {MoneyKind::Banknote, u"10 рублей"_s, 1'000, u"B10"_s},
        {MoneyKind::Banknote, u"5 рублей"_s, 500, u"B5"_s},
        {MoneyKind::Coin, u"10 рублей"_s, 1'000, u"M10"_s},
        {MoneyKind::Coin, u"5 рублей"_s, 500, u"M5"_s},
        {MoneyKind::Coin, u"2 рубля"_s, 200, u"M2"_s},
        {MoneyKind::Coin, u"1 рубль"_s, 100, u"M1"_s},
        {MoneyKind::Coin, u"50 копеек"_s, 50, u"M_50"_s},
        {MoneyKind::Coin, u"10 копеек"_s, 10, u"M_10"_s},
        {MoneyKind::Coin, u"5 копеек"_s, 5, u"M_5"_s},
        {MoneyKind::Coin, u"1 копейка"_s, 1, u"M_1"_s},
    }};
    return all;
}

Decimal denominationAmount(std::size_t index, std::int64_t count)
{
    // The product stays far inside 64 bits: 999 999 notes of 500 000 kopecks make 499 999 500 000
    // kopecks.
    return money(count * denominations().at(index).kopecks);
}

Decimal banknoteTotal(const BanknoteCounts &counts)
{
    std::int64_t kopecks = 0;
    for (std::size_t index = 0; index < kDenominationCount; ++index)
        kopecks += denominationAmount(index, counts[index]).units();
    return money(kopecks);
}

QString banknoteParameter(const BanknoteCounts &counts)
{
    std::array<QString, kDenominationCount> fields;
    for (std::size_t index = 0; index < kDenominationCount; ++index)
        fields[kParameterField[index]] = QString::number(counts[index]).leftJustified(kParameterFieldWidth, u' ', true);
    return std::accumulate(fields.begin(), fields.end(), QString());
}

std::optional<BanknoteCounts> parseBanknoteParameter(const QString &parameter)
{
    // The full length is 150. Lengths 141 to 150 are accepted, so the last field may lose trailing
    // blanks but still needs at least one character. A text of 140 characters is rejected.
    constexpr qsizetype kFullLength = kParameterFieldWidth * static_cast<qsizetype>(kDenominationCount);
    if (parameter.size() > kFullLength || parameter.size() <= kFullLength - kParameterFieldWidth)
        return std::nullopt;
    BanknoteCounts counts{};
    for (std::size_t index = 0; index < kDenominationCount; ++index) {
        // When the text is shorter than 150, mid returns only what is left of the last field.
        const QString field = parameter.mid(static_cast<qsizetype>(kParameterField[index]) * kParameterFieldWidth,
                                            kParameterFieldWidth).trimmed();
        // A blank field is valid and counts 0. Otherwise toLongLong sets ok, and the range check
        // then rejects negative counts and counts above 999 999.
        bool ok = field.isEmpty();
        const std::int64_t count = ok ? 0 : field.toLongLong(&ok);
        if (!ok || count < 0 || count > kMostBanknotes)
            return std::nullopt;
        counts[index] = count;
    }
    return counts;
}

} // namespace kovrida
