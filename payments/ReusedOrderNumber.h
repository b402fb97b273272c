#pragma once

#include <QDate>

#include <optional>

namespace kovrida {

class Record;
class Session;
class Table;

// The date of another payment order of the same year (PLA:YEAR) with the same number (PLA:NOMER) as
// `order`, the first in key order; nullopt when there is none or Plat cannot be read. The search walks
// a table of its own, so the caller's buffer and place in Plat stay as they were.
std::optional<QDate> reusedNumberDate(Session &session, const Record &order);

// The same over an open Plat table of the caller's that is no walk of its own (its buffer and place move),
// for a run over many orders.
std::optional<QDate> reusedNumberDate(Table &plat, const Record &order);

} // namespace kovrida
