#include "payments/Kopecks.h"

namespace kovrida {

namespace {

// More places than this cannot be scaled within 64 bits.
constexpr int kMaxPlaces = 18;
constexpr int kDecimalBase = 10;
constexpr int kKopeckDigits = 2;

} // namespace

std::optional<std::int64_t> toKopecks(const Decimal &amount)
{
    if (amount.places() < 0 || amount.places() > kMaxPlaces)
        return std::nullopt;
    if (amount.places() <= kMoneyPlaces) {
        const auto scaled = amount.withPlaces(kMoneyPlaces);
        return scaled ? std::optional(scaled->units()) : std::nullopt;
    }
    std::int64_t divisor = 1;
    for (int i = kMoneyPlaces; i < amount.places(); ++i)
        divisor *= kDecimalBase;
    const std::int64_t whole = amount.units() / divisor;
    const std::int64_t rest = amount.units() % divisor;
    const std::int64_t absRest = rest < 0 ? -rest : rest;
    // Below one half (absRest * 2 < divisor, written so that it cannot overflow).
    if (absRest < divisor - absRest)
        return whole;
    return rest < 0 ? whole - 1 : whole + 1;
}

QString kopecksInFigures(std::int64_t kopeckPart)
{
    return QString::number(kopeckPart).rightJustified(kKopeckDigits, u'0');
}

} // namespace kovrida
