// Opening the list of a hundred thousand payment orders: the time from making the window to its
// first screen painted. A procedure opens its tables on a session of its own, so the first
// benchmark opens a new session each time; the second reuses one, which leaves the window's own work.
#include "bench/BenchFolder.h"
#include "framework/ui/ListWindow.h"
#include "framework/ui/RecordListModel.h"
#include "store/Dictionary.h"
#include "store/Session.h"
#include "store/Table.h"
#include "tests/framework/PlatOrders.h"

#include <benchmark/benchmark.h>

#include <QTableView>

#include <memory>
#include <stdexcept>

namespace kovrida {
namespace {

constexpr int kOrders = 100'000;
constexpr int kPerDay = 50;
constexpr DayNumber kFirstDay = 81512; // 29.02.2024

// The data folder with the orders, made once.
struct Orders : BenchFolder {
    Orders()
    {
        Session session(paths, messages.storeHandlers());
        Table plat(session, tableDef("Plat"));
        if (!plat.open() || !test::addOrders(session, plat, kOrders, kFirstDay, kPerDay))
            throw std::runtime_error("the orders could not be added");
    }

    DayNumber first = kFirstDay;
    DayNumber last = kFirstDay + kOrders / kPerDay;
};

Orders &orders()
{
    static Orders made;
    return made;
}

void showFirstScreen(Session &session, benchmark::State &state)
{
    Orders &data = orders();
    ListWindow list({session, data.messages, data.box}, test::orderList(data.first, data.last));
    if (!list.start())
        state.SkipWithError("the list could not be opened");
    list.show();
    list.view()->viewport()->repaint();
    benchmark::DoNotOptimize(list.model().rows());
}

void BM_OrderListFirstScreen(benchmark::State &state)
{
    Orders &data = orders();
    for (auto _ : state) {
        Session session(data.paths, data.messages.storeHandlers());
        showFirstScreen(session, state);
    }
}
BENCHMARK(BM_OrderListFirstScreen)->Unit(benchmark::kMillisecond);

void BM_OrderListFirstScreenOpenSession(benchmark::State &state)
{
    Orders &data = orders();
    Session session(data.paths, data.messages.storeHandlers());
    for (auto _ : state)
        showFirstScreen(session, state);
}
BENCHMARK(BM_OrderListFirstScreenOpenSession)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kovrida
