#pragma once

#include "store/Decimal.h"

namespace kovrida::test {

// A money amount written as in a test table ("1234.56"); the text must be valid.
inline Decimal amount(const char *text)
{
    return *Decimal::parse(text, kMoneyPlaces);
}

} // namespace kovrida::test
