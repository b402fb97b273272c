#include "payments/TaxShare.h"

#include "payments/Kopecks.h"

#include <cmath>
#include <cstdint>

namespace kovrida {

namespace {

constexpr double kLargestPercent = 1e9;
constexpr std::int64_t kHundredPercent = 100 * 100; // in hundredths of a percent

// A value in hundredths (kopecks of an amount, hundredths of a percent), rounded.
std::optional<std::int64_t> hundredths(const Decimal &value)
{
    return toKopecks(value);
}

// numerator / denominator rounded half away from zero; the denominator is not zero.
std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t quotient = numerator / denominator;
    const std::int64_t rest = numerator % denominator;
    const std::int64_t absRest = rest < 0 ? -rest : rest;
    // At least one half (absRest * 2 >= denominator, written so that it cannot overflow).
    if (absRest >= denominator - absRest)
        return rest < 0 ? quotient - 1 : quotient + 1;
    return quotient;
}

} // namespace

std::optional<Decimal> percentFromReal(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > kLargestPercent)
        return std::nullopt;
    constexpr double kScale = 100.0;
    return Decimal(std::llround(value * kScale), kPercentPlaces);
}

std::optional<Decimal> taxShare(const Decimal &amount, const Decimal &rate, const Decimal &contained)
{
    const auto kopecks = hundredths(amount);
    const auto rateUnits = hundredths(rate);
    const auto containedUnits = hundredths(contained);
    if (!kopecks || !rateUnits || !containedUnits)
        return std::nullopt;
    std::int64_t base = 0;
    std::int64_t product = 0;
    if (__builtin_add_overflow(kHundredPercent, *containedUnits, &base) || base == 0
        || __builtin_mul_overflow(*kopecks, *rateUnits, &product))
        return std::nullopt;
    return money(roundedQuotient(product, base));
}

} // namespace kovrida
