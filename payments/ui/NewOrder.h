#pragma once

#include "store/Dates.h"

namespace kovrida {

class Record;
class Table;

// Numbers a new payment order in `plat`'s buffer and adds it at once, as the list does before it opens
// the form to insert: the number of the working date's year; a fresh order (`copyOf` null) then has
// its year cleared so that the form primes it from the settings, a copy keeps what it copied. False
// when the add failed (plat.error() says why).
bool numberNewOrder(Table &plat, DayNumber workingDate, const Record *copyOf = nullptr);

} // namespace kovrida
