#pragma once

#include "store/Decimal.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kovrida {

// Whether a denomination is a banknote or a coin: the two groups of the counter and of its report.
enum class MoneyKind { Banknote, Coin };

// A Russian banknote or coin: its kind, how the counter names it, its value in kopecks, and the key
// its count goes by ("B5000" for the notes, "M10" for the coins, "M_50" for the kopecks).
struct Denomination {
    MoneyKind kind;
    QString name;  // "5000 рублей", "1 копейка"
    std::int64_t kopecks;
    QString key;
};

inline constexpr std::size_t kDenominationCount = 15;

// The denominations in the order of the counter's window and of its computation: the notes from
// 5000 roubles down, then the coins from 10 roubles down to 1 kopeck.
const std::array<Denomination, kDenominationCount> &denominations();

// How many notes or coins of each denomination are at hand, in the order of denominations().
using BanknoteCounts = std::array<std::int64_t, kDenominationCount>;

// The most notes or coins of one denomination the counter takes: six digits.
inline constexpr std::int64_t kMostBanknotes = 999'999;

// The amount of `count` notes or coins of the denomination at `index`, exact to the kopeck.
Decimal denominationAmount(std::size_t index, std::int64_t count);

// The sum of the amounts of all denominations. Exact for any counts up to kMostBanknotes.
Decimal banknoteTotal(const BanknoteCounts &counts);

// The counts as the report of the counter is handed them: fifteen fields of ten characters, each
// count left-justified, in the order 1000, 500, 100, 50, 10, 5 roubles (notes), 10, 5, 2, 1 roubles,
// 50, 10, 5, 1 kopecks (coins), and last the 5000-rouble notes.
QString banknoteParameter(const BanknoteCounts &counts);

// The counts read back from such a text; nullopt when a field is not a whole number from 0 to
// kMostBanknotes or the text is not fifteen fields long (trailing blanks of the last field may be
// missing). A blank field counts 0.
std::optional<BanknoteCounts> parseBanknoteParameter(const QString &parameter);

} // namespace kovrida
