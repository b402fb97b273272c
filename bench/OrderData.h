#pragma once

// A hundred thousand payment orders (tests/support/ManyOrders.h) for the benchmarks of the order list
// and of the export; and a stopwatch of wall and processor time.
#include "bench/BenchFolder.h"
#include "store/Session.h"
#include "tests/support/ManyOrders.h"

#include <QElapsedTimer>

#include <cstdint>
#include <ctime>

namespace kovrida::bench {

using test::kCounterparties;
using test::kEnterprise;
using test::kFirstDay;
using test::kOrders;
using test::kPerDay;
using test::kRareEvery;
using test::kRareWord;

// The data folder with the orders, their parties, the payment kind and the bank of the parties, made
// once for the run.
struct OrderData : BenchFolder {
    OrderData()
    {
        Session session(paths, messages.storeHandlers());
        if (!test::addManyOrders(session))
            qFatal("the orders could not be added");
    }
};

inline OrderData &orderData()
{
    static OrderData made;
    return made;
}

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
