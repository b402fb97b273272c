#pragma once

// moc (Qt 6.4) stops at the concepts <compare> brings in; it reads this header through the windows'
// headers and needs nothing of the comparison, so it is the one place that keeps <compare> from moc.
#ifndef Q_MOC_RUN
#include <compare>
#endif
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovrida {

// An exact signed decimal with a fixed number of places, as DECIMAL(d,p) fields hold it:
// the value is units / 10^places. Money is a Decimal with 2 places (roubles and kopecks).
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t units, int places) : mUnits(units), mPlaces(places) {}

    // Reads "1234.56", "-0.5", "7" or "1234,56"; nullopt for anything else, or for more places
    // than asked (an amount is never silently rounded).
    static std::optional<Decimal> parse(std::string_view text, int places);

    std::int64_t units() const { return mUnits; }
    int places() const { return mPlaces; }
    bool isZero() const { return mUnits == 0; }

    // The number of digits of the whole value without sign (0 has one digit).
    int digits() const;

    // "1234.56": a point, always `places` decimals, a leading "-" when negative.
    std::string toString() const;

    // The same value with another number of places; nullopt when places would be lost.
    std::optional<Decimal> withPlaces(int places) const;

    friend bool operator==(const Decimal &a, const Decimal &b) { return a.compare(b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b) { return a.compare(b) <=> 0; }

private:
    int compare(const Decimal &other) const;

    std::int64_t mUnits = 0;
    int mPlaces = 0;
};

inline constexpr int kMoneyPlaces = 2;

inline Decimal money(std::int64_t kopecks) { return Decimal(kopecks, kMoneyPlaces); }

} // namespace kovrida
