#pragma once

#include "store/Decimal.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kovrida {

inline constexpr std::int64_t kKopecksPerRouble = 100;

// The amount in whole kopecks: an amount with more places is rounded half away from zero
// (1.005 gives 101). nullopt when the value does not fit.
std::optional<std::int64_t> toKopecks(const Decimal &amount);

// The kopecks of an amount (0–99) as they are always written: two digits, "05".
QString kopecksInFigures(std::int64_t kopeckPart);

} // namespace kovrida
