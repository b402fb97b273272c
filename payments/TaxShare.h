#pragma once

#include "store/Decimal.h"

#include <optional>

namespace kovrida {

// Percents are decimals with two places, as the settings show them ("18.00"); a percent with more
// places is rounded to two wherever it is used.
inline constexpr int kPercentPlaces = 2;

// A percent kept as a REAL in the settings, rounded to two places (half away from zero); nullopt for
// a value that is no number or lies beyond a billion percent.
std::optional<Decimal> percentFromReal(double value);

// The tax of `rate` percent in `amount`: amount × rate / (100 + contained), rounded to kopecks (half
// away from zero). `contained` is the sum of the rates of the taxes the amount already holds, the tax
// itself among them; 0 for a tax charged on top of the amount. nullopt when 100 + contained is zero
// or the result does not fit.
std::optional<Decimal> taxShare(const Decimal &amount, const Decimal &rate, const Decimal &contained = Decimal());

} // namespace kovrida
