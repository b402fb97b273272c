#pragma once

#include "store/Decimal.h"

#include <QString>

namespace kovrida {

// The amount in figures in one of the eighteen house formats of the printed order, chosen by
// the settings variant's code: 1 "1,234,567", 5 "1,234,567.89", 14 "1234567-89", 16 "1234567,89"…;
// any other code writes as 14. The amount is rounded to kopecks first; a negative one gets a
// leading "-". Empty only for a value beyond 64-bit kopecks.
QString FormatSum(const Decimal &amount, int formatCode);

} // namespace kovrida
