#pragma once

#include "store/Decimal.h"

#include <QString>

#include <optional>

namespace kovrida {

// The line that states the VAT contained in an amount, to be added to the purpose:
// "В том числе НДС: 20 % на сумму 20-00 руб." (the tax amount × rate / (100 + rate), written in the
// house format `amountFormat`), or "Без НДС" at the rate 0. A rate with a fraction keeps it ("18.5 %"),
// so that the line never states another rate than the one computed with. nullopt when the rate leaves
// no share to compute (-100 %).
std::optional<QString> vatLine(const Decimal &amount, const Decimal &rate, int amountFormat);

} // namespace kovrida
