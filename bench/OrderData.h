#pragma once

// A hundred thousand payment orders to 5,000 counterparties, fifty a day from 29.02.2024, for the
// benchmarks of the order list and of the export; and a stopwatch of wall and processor time.
#include "bench/BenchFolder.h"
#include "store/Dates.h"

#include <QElapsedTimer>

#include <cstdint>
#include <ctime>

namespace kovrida::bench {

inline constexpr int kOrders = 100'000;
inline constexpr int kCounterparties = 5'000;
inline constexpr int kPerDay = 50;
inline constexpr DayNumber kFirstDay = 81512; // 29.02.2024
inline constexpr std::int64_t kEnterprise = 1;
// One order in a thousand carries this word in its note, for a search that finds one in a thousand.
inline constexpr auto kRareWord = u"Редкий";
inline constexpr int kRareEvery = 1'000;

// The data folder with the orders, their parties, the payment kind and the bank of the parties, made
// once for the run.
struct OrderData : BenchFolder {
    OrderData();
};
OrderData &orderData();

// The time of one run of one side: wall and processor seconds (the machine may be shared).
class Stopwatch {
public:
    Stopwatch() : mCpuStart(std::clock()) { mWall.start(); }
    double wall() const { return mWall.nsecsElapsed() / 1e9; }
    double cpu() const { return double(std::clock() - mCpuStart) / CLOCKS_PER_SEC; }

private:
    QElapsedTimer mWall;
    std::clock_t mCpuStart;
};

} // namespace kovrida::bench
