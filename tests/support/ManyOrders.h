#pragma once

// A hundred thousand payment orders to 5,000 counterparties, fifty a day from 29.02.2024, with the
// payment kind and the bank of the parties: the data of the benchmarks on many orders and of the
// tests that must show them whole.
#include "store/Dates.h"

#include <cstdint>

namespace kovrida {

class Session;

namespace test {

inline constexpr int kOrders = 100'000;
inline constexpr int kCounterparties = 5'000;
inline constexpr int kPerDay = 50;
inline constexpr DayNumber kFirstDay = 81512; // 29.02.2024
inline constexpr std::int64_t kEnterprise = 1;
// One order in a thousand carries this word in its note, for a search that finds one in a thousand.
inline constexpr auto kRareWord = u"Редкий";
inline constexpr int kRareEvery = 1'000;

// Adds the orders, their parties and directories to the empty data of `session` in one transaction;
// false when something could not be added (and then nothing is).
bool addManyOrders(Session &session);

} // namespace test
} // namespace kovrida
