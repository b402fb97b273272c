#pragma once

// Payment orders in bulk and a list of them, for the tests and the benchmark of lists.
#include "framework/ui/ListWindow.h"
#include "store/Dates.h"

namespace kovrida {
class Session;
class Table;
} // namespace kovrida

namespace kovrida::test {

// Adds `count` orders in one transaction: order i (from 0) has the number and internal number
// i + 1, the date `firstDay` + i / `perDay`, the payee i % kPayees + 1 and an amount of
// orderKopecks(i). Returns whether they were all added.
inline constexpr int kPayees = 5;
bool addOrders(Session &session, Table &plat, int count, DayNumber firstDay, int perDay);
std::int64_t orderKopecks(int i);

// The payment orders list: number, date, weekday, statement date, amount; tab 1 by date within
// the period [first, last] (variables of the caller, read whenever the list is read), tab 2 by
// amount.
ListDescription orderList(const DayNumber &first, const DayNumber &last);

} // namespace kovrida::test
