// The same 100,000 payment orders in a data folder and on a PostgreSQL server, each backend beside
// the other in one run: the order list's first screen, a search that finds one order in a thousand,
// the total of a period, the export of 10,000 orders to the client-bank, and eight workstations
// adding 500 orders each at once (orders per second). The server is one of the tests' own, started
// for the run; the orders reach it by the migration, whose time is the first line.
//
//   build/bench/server_bench [--benchmark_filter=...]
#include "bench/OrderData.h"
#include "payments/exchange/ClientBankExport.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Migration.h"
#include "store/Session.h"
#include "store/Table.h"
#include "tests/support/TestServer.h"

#include <benchmark/benchmark.h>

#include <QProcess>

#include <memory>
#include <vector>

namespace kovrida {
namespace {

using namespace bench;

constexpr int kScreenRows = 40;
constexpr int kExported = 10'000;
constexpr DayNumber kPeriodStart = kFirstDay + 1000;
constexpr DayNumber kPeriodEnd = kPeriodStart + kExported / kPerDay - 1;
constexpr int kWriters = 8;
constexpr int kOrdersEach = 500;

enum Backend { Folder, Server };

// The orders of the data folder copied to a database of the server, once for the run.
struct ServerCopy {
    QString url;
    double seconds = 0;
};

const ServerCopy &serverCopy()
{
    static const ServerCopy copy = [] {
        ServerCopy made{test::TestServer::instance().newDatabase()};
        const Stopwatch watch;
        const MigrationResult result = migrateToServer(orderData().paths, made.url, orderData().messages.storeHandlers());
        made.seconds = watch.wall();
        if (result.outcome != MigrationResult::Outcome::Copied)
            made.url.clear();
        return made;
    }();
    return copy;
}

StorePaths pathsOf(Backend backend)
{
    StorePaths paths = orderData().paths;
    if (backend == Server)
        paths.server = serverCopy().url;
    return paths;
}

const char *nameOf(Backend backend)
{
    return backend == Server ? "server" : "folder";
}

void BM_Migration(benchmark::State &state)
{
    for (auto _ : state) {
        if (serverCopy().url.isEmpty())
            state.SkipWithError("the migration failed");
        state.SetIterationTime(serverCopy().seconds);
    }
}

// Times `walk` over the orders of the benchmark's backend in a session of its own; `walk` says what
// went wrong, nullptr when nothing did.
template <typename Walk>
void timeOrders(benchmark::State &state, Walk walk)
{
    const auto backend = static_cast<Backend>(state.range(0));
    state.SetLabel(nameOf(backend));
    for (auto _ : state) {
        const Stopwatch watch;
        Session session(pathsOf(backend), orderData().messages.storeHandlers());
        Table plat(session, tableDef("Plat"));
        if (!plat.open())
            state.SkipWithError("the orders cannot be opened");
        if (const char *problem = walk(plat))
            state.SkipWithError(problem);
        state.SetIterationTime(watch.wall());
    }
}

void BM_FirstScreen(benchmark::State &state)
{
    timeOrders(state, [](Table &plat) -> const char * {
        plat.set(plat.key("BY_DATE"));
        int rows = 0;
        while (rows < kScreenRows && plat.previous())
            ++rows;
        return rows == kScreenRows ? nullptr : "the first screen is not full";
    });
}

void BM_SearchOneInAThousand(benchmark::State &state)
{
    const QString word = QString::fromUtf16(kRareWord);
    timeOrders(state, [&word](Table &plat) -> const char * {
        plat.set(plat.key("BY_DATE"));
        int found = 0;
        while (plat.previous())
            found += plat.record().text(PLA::DOC_REM).contains(word, Qt::CaseInsensitive);
        return found == kOrders / kRareEvery ? nullptr : "the search found other than one order in a thousand";
    });
}

void BM_TotalOfAPeriod(benchmark::State &state)
{
    timeOrders(state, [](Table &plat) -> const char * {
        plat.clear();
        plat.record().setInteger(PLA::DATEX, kPeriodStart);
        plat.setAt(plat.key("BY_DATE"));
        std::int64_t kopecks = 0;
        int orders = 0;
        while (plat.next() && plat.record().integer(PLA::DATEX) <= kPeriodEnd) {
            kopecks += plat.record().decimal(PLA::S1).units();
            ++orders;
        }
        benchmark::DoNotOptimize(kopecks);
        return orders == kExported ? nullptr : "the period is not whole";
    });
}

void BM_ExportTenThousandOrders(benchmark::State &state)
{
    const auto backend = static_cast<Backend>(state.range(0));
    state.SetLabel(nameOf(backend));
    std::vector<std::int64_t> numbers;
    for (int i = (kPeriodStart - kFirstDay) * kPerDay; numbers.size() < kExported; ++i)
        numbers.push_back(i + 1);
    const QString file = orderData().folder.filePath(QStringLiteral("out.txt"));
    for (auto _ : state) {
        const Stopwatch watch;
        Session session(pathsOf(backend), orderData().messages.storeHandlers());
        const ExportOutcome outcome = exportToClientBank(session, file, numbers, {{kPeriodStart, kPeriodEnd}, kPeriodEnd, {}, {}, {}});
        if (outcome.failure != ExportFailure::None || outcome.written != kExported)
            state.SkipWithError("the export failed");
        state.SetIterationTime(watch.wall());
    }
}

// Eight writer processes on a new data folder (as on a shared folder) or a new server database.
void BM_EightWriters(benchmark::State &state)
{
    const auto backend = static_cast<Backend>(state.range(0));
    state.SetLabel(nameOf(backend));
    for (auto _ : state) {
        BenchFolder folder;
        QStringList options;
        if (backend == Server)
            options << QStringLiteral("--server") << test::TestServer::instance().newDatabase();
        const Stopwatch watch;
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int i = 0; i < kWriters; ++i) {
            writers.push_back(std::make_unique<QProcess>());
            writers.back()->start(QStringLiteral(KOVRIDA_BINARY_DIR "/tests/store/plat_writer"),
                                  QStringList{folder.paths.dataFolder, QString::number(kOrdersEach)} + options);
        }
        for (auto &writer : writers)
            if (!writer->waitForFinished(-1) || writer->exitCode() != 0)
                state.SkipWithError("a writer failed");
        const double seconds = watch.wall();
        state.SetIterationTime(seconds);
        state.counters["orders_per_s"] = kWriters * kOrdersEach / seconds;
    }
}

BENCHMARK(BM_Migration)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FirstScreen)->Arg(Folder)->Arg(Server)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchOneInAThousand)->Arg(Folder)->Arg(Server)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalOfAPeriod)->Arg(Folder)->Arg(Server)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTenThousandOrders)->Arg(Folder)->Arg(Server)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EightWriters)->Arg(Folder)->Arg(Server)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace kovrida
