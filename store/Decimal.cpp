#include "store/Decimal.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace kovrida {

namespace {

constexpr int kMaxPlaces = 18;

std::int64_t powerOfTen(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// units * 10^n, nullopt on overflow.
std::optional<std::int64_t> scaleUp(std::int64_t units, int n)
{
    for (int i = 0; i < n; ++i) {
        if (units > std::numeric_limits<std::int64_t>::max() / 10 || units < std::numeric_limits<std::int64_t>::min() / 10)
            return std::nullopt;
        units *= 10;
    }
    return units;
}

} // namespace

std::optional<Decimal> Decimal::parse(std::string_view text, int places)
{
    if (places < 0 || places > kMaxPlaces)
        return std::nullopt;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t units = 0;
    int digitsSeen = 0;
    int fraction = -1; // digits after the point, -1 before the point
    for (char c : text) {
        if (c == '.' || c == ',') {
            if (fraction >= 0)
                return std::nullopt;
            fraction = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        if (fraction >= 0 && ++fraction > places)
            return std::nullopt;
        if (units > (std::numeric_limits<std::int64_t>::max() - 9) / 10)
            return std::nullopt;
        units = units * 10 + (c - '0');
        ++digitsSeen;
    }
    if (digitsSeen == 0)
        return std::nullopt;
    auto scaled = scaleUp(units, places - std::max(fraction, 0));
    if (!scaled)
        return std::nullopt;
    return Decimal(negative ? -*scaled : *scaled, places);
}

int Decimal::digits() const
{
    std::uint64_t v = mUnits < 0 ? 0 - static_cast<std::uint64_t>(mUnits) : static_cast<std::uint64_t>(mUnits);
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

std::string Decimal::toString() const
{
    std::uint64_t v = mUnits < 0 ? 0 - static_cast<std::uint64_t>(mUnits) : static_cast<std::uint64_t>(mUnits);
    std::string digitsText = std::to_string(v);
    if (static_cast<int>(digitsText.size()) <= mPlaces)
        digitsText.insert(0, static_cast<std::size_t>(mPlaces) + 1 - digitsText.size(), '0');
    if (mPlaces > 0)
        digitsText.insert(digitsText.size() - static_cast<std::size_t>(mPlaces), 1, '.');
    return mUnits < 0 ? "-" + digitsText : digitsText;
}

std::optional<Decimal> Decimal::withPlaces(int places) const
{
    if (places >= mPlaces) {
        auto scaled = scaleUp(mUnits, places - mPlaces);
        return scaled ? std::optional(Decimal(*scaled, places)) : std::nullopt;
    }
    const std::int64_t divisor = powerOfTen(mPlaces - places);
    if (mUnits % divisor != 0)
        return std::nullopt;
    return Decimal(mUnits / divisor, places);
}

int Decimal::compare(const Decimal &other) const
{
    const int places = std::max(mPlaces, other.mPlaces);
    // Compare in long double only when scaling would overflow; amounts never get there.
    auto a = withPlaces(places);
    auto b = other.withPlaces(places);
    if (a && b)
        return a->mUnits < b->mUnits ? -1 : (a->mUnits > b->mUnits ? 1 : 0);
    const long double x = static_cast<long double>(mUnits) / powerOfTen(mPlaces);
    const long double y = static_cast<long double>(other.mUnits) / powerOfTen(other.mPlaces);
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace kovrida
