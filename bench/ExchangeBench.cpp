// The export to the client-bank on 100,000 payment orders and 5,000 counterparties: the search of a
// period of 10,000 orders with its check, and the exchange file of those 10,000 orders, each beside one
// direct SQL query of the same rows (the orders of the period with both parties and the payment kind)
// in the same run. Target: the file of 10,000 orders in under a second.
//
//   build/bench/exchange_bench [--benchmark_filter=...]
#include "bench/OrderData.h"
#include "directories/BikDirectory.h"
#include "directories/KbkDirectory.h"
#include "payments/exchange/ClientBankExport.h"
#include "payments/exchange/ExportSearch.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace kovrida {
namespace {

using namespace bench;

constexpr int kExported = 10'000;
constexpr DayNumber kPeriodStart = kFirstDay + 1000;
constexpr DayNumber kPeriodEnd = kPeriodStart + kExported / kPerDay - 1;

// The orders of the period with their parties and payment kind, as one query reads them.
constexpr auto kSameRows =
    "SELECT p.*, a.*, b.*, c.NAME FROM Plat1 p"
    " LEFT JOIN Client2 a ON a.NOMER = p.PAY LEFT JOIN Client2 b ON b.NOMER = p.POTREB"
    " LEFT JOIN Chem1 c ON c.NUMBER = p.CHEM_VID"
    " WHERE p.DATEX BETWEEN ? AND ? AND p.D_BANK = 0 ORDER BY p.DATEX, p.NOMER";

// The direct query of the same rows: its wall and processor seconds and the rows it read.
struct DirectRun {
    double wall;
    double cpu;
    int rows;
};

DirectRun queryDirectly(const QString &dataFile)
{
    const Stopwatch watch;
    SQLite::Database database(dataFile.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(database, kSameRows);
    query.bind(1, kPeriodStart);
    query.bind(2, kPeriodEnd);
    int rows = 0;
    while (query.executeStep()) {
        for (int column = 0; column < query.getColumnCount(); ++column)
            benchmark::DoNotOptimize(query.getColumn(column).getText());
        ++rows;
    }
    return {watch.wall(), watch.cpu(), rows};
}

void report(benchmark::State &state, const Stopwatch &ours, int ourRows)
{
    const double wall = ours.wall();
    const double cpu = ours.cpu();
    const DirectRun direct = queryDirectly(orderData().folder.filePath(QStringLiteral("plat.dat")));
    if (ourRows != kExported || direct.rows != kExported)
        state.SkipWithError("not every order of the period was read");
    state.SetIterationTime(wall);
    state.counters["ours_ms"] = wall * 1000;
    state.counters["ours_cpu_ms"] = cpu * 1000;
    state.counters["sql_ms"] = direct.wall * 1000;
    state.counters["sql_cpu_ms"] = direct.cpu * 1000;
    state.counters["ratio"] = wall / direct.wall;
}

std::vector<std::int64_t> periodOrders()
{
    std::vector<std::int64_t> numbers;
    for (int i = (kPeriodStart - kFirstDay) * kPerDay; numbers.size() < kExported; ++i)
        numbers.push_back(i + 1);
    return numbers;
}

void BM_ExportTenThousandOrders(benchmark::State &state)
{
    OrderData &data = orderData();
    const std::vector<std::int64_t> numbers = periodOrders();
    const QString file = data.folder.filePath(QStringLiteral("out.txt"));
    for (auto _ : state) {
        const Stopwatch ours;
        Session session(data.paths, data.messages.storeHandlers());
        const ExportOutcome outcome = exportToClientBank(session, file, numbers, {{kPeriodStart, kPeriodEnd}, kPeriodEnd, {}, {}, {}});
        if (outcome.failure != ExportFailure::None)
            state.SkipWithError("the export failed");
        report(state, ours, outcome.written);
    }
}

void BM_SearchTenThousandOrders(benchmark::State &state)
{
    OrderData &data = orderData();
    for (auto _ : state) {
        const Stopwatch ours;
        Session session(data.paths, data.messages.storeHandlers());
        const BikDirectory banks(session);
        const KbkDirectory budgetCodes(session);
        int found = 0;
        const StoreError error = findExportOrders(session, {{kPeriodStart, kPeriodEnd}, true, {}},
                                                  {banks, budgetCodes, [](const Record &, const QString &) { return true; }},
                                                  [&found](const Record &) {
                                                      ++found;
                                                      return true;
                                                  });
        if (error)
            state.SkipWithError("the search failed");
        report(state, ours, found);
    }
}

BENCHMARK(BM_ExportTenThousandOrders)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTenThousandOrders)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kovrida

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
