#pragma once

#include "store/Decimal.h"

#include <QString>

namespace kovrida {

// How the amount in words ends; the settings variant chooses it.
struct WordsOptions {
    // "Не печатать в сумме прописью '00 копеек'": a whole amount ends with the roubles.
    bool omitZeroKopecks = false;
    // "Не ставить точку в конце суммы прописью": no full stop after the amount.
    bool omitFullStop = false;
};

// The amount in Russian words as a payment order states it, the roubles in words with their
// declined names and the kopecks in figures: "Двадцать один рубль 21 копейка.". The amount is
// rounded to kopecks first. Empty for zero, for a negative amount and from a trillion roubles
// up (no group name for it).
QString SumInWords(const Decimal &amount, const WordsOptions &options = {});

} // namespace kovrida
