// The store on 100,000 payment orders beside the sqlite3 command line doing the same work on the same
// file in the same run. Each benchmark reports our time, the command line's time and their ratio.
//
//   build/bench/store_bench [--benchmark_filter=...]
//
// The command line's time includes starting it once per benchmark (a few milliseconds), which is
// small against each batch of work here.
#include "framework/RecordMessages.h"
#include "framework/ScriptedMessageBox.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace kovrida {
namespace {

// Orders made, inserted and then read by the later benchmarks.
constexpr int kOrders = 100000;
constexpr int kPositions = 1000;
constexpr int kStep = 50;
// Number of count queries per pass; times are reported per query.
constexpr int kCounts = 100;
constexpr std::int64_t kFirstDay = 81800; // mid 2024
// Days are drawn across two years: offsets 0–364 give YEAR 2024 and 365–729 give 2025.
constexpr int kDays = 730;

struct Order {
    std::int64_t day, year, number, kopecks;
    QString purpose;
};

// The same orders for us and for the command line, fixed by the seed.
const std::vector<Order> &orders()
{
    static const std::vector<Order> all = [] {
        std::vector<Order> list;
        // A fixed seed, so our store and the command line get the same orders on every run.
        QRandomGenerator random(20261212);
        std::int64_t numbers[3] = {0, 0, 0};
        for (int i = 0; i < kOrders; ++i) {
            const std::int64_t day = kFirstDay + random.bounded(kDays);
            const std::int64_t year = 2024 + (day - kFirstDay) / 365;
            // NOMER counts up separately for each year, in the order the orders are generated
            // rather than by date. Amounts fall in 1..99,999,999.
            list.push_back({day, year, ++numbers[year - 2024], random.bounded(1, 100000000),
                            QStringLiteral("Оплата по счёту № %1 за поставку товара, в том числе НДС 20 %").arg(i)});
        }
        return list;
    }();
    return all;
}

QString sqlText(const QString &text)
{
    // Wraps the text in single quotes and doubles any quote inside it, so O'Neil becomes
    // 'O''Neil'.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Runs a script through the sqlite3 command line on the file; returns its wall time in seconds.
double runCommandLine(const QString &file, const QString &script)
{
    QProcess process;
    // Query output is discarded, so only the work of sqlite3 is timed, not reading its output.
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), file});
    process.write(script.toUtf8());
    // Closing stdin ends the script, so sqlite3 exits once the last statement has run.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    // A failing script aborts the whole run and prints sqlite3's stderr.
    if (process.exitCode() != 0)
        qFatal("sqlite3 failed: %s", process.readAllStandardError().constData());
    return seconds;
}

// mMessages must follow mBox, which it is built from. mPlat is declared after mSession, so it is
// destroyed before the session it uses.
class Store {
public:
    Store()
    {
        mSession = std::make_unique<Session>(StorePaths{mFolder.path(), mFolder.filePath(QStringLiteral("ListFormat.kvb"))}, mMessages.storeHandlers());
        mPlat = std::make_unique<Table>(*mSession, tableDef("Plat"));
        if (!mPlat->open())
            qFatal("cannot open Plat");
        QFile::copy(file(), commandLineFile()); // the empty table with its keys, for the command line's insert
    }
    Table &plat() { return *mPlat; }
    Session &session() { return *mSession; }
    QString file() const { return mFolder.filePath(QStringLiteral("plat.dat")); }
    QString commandLineFile() const { return mFolder.filePath(QStringLiteral("cli.dat")); }

private:
    QTemporaryDir mFolder;
    ScriptedMessageBox mBox;
    RecordMessages mMessages{mBox};
    std::unique_ptr<Session> mSession;
    std::unique_ptr<Table> mPlat;
};

// A single store shared by every benchmark in registration order. BM_BulkInsert fills it, and the
// others read those 100,000 orders, so run alone they find an empty table.
Store &store()
{
    static Store instance;
    return instance;
}

// The SetIterationTime value is what UseManualTime reports. The counters are per operation: 0.2 s
// over 1000 positions reads as 0.2 ms. A ratio above 1 means we are slower.
void report(benchmark::State &state, double ours, double commandLine, int operations = 1)
{
    state.SetIterationTime(ours);
    state.counters["ours_ms"] = ours * 1000 / operations;
    state.counters["sqlite3_ms"] = commandLine * 1000 / operations;
    state.counters["ratio"] = ours / commandLine;
}

void BM_BulkInsert(benchmark::State &state)
{
    Store &s = store();
    // The script is built before the loop. NUMBER is the order's index plus 1, the same value the
    // loop below sets.
    QString script = QStringLiteral("BEGIN;\n");
    for (const Order &o : orders())
        script += QStringLiteral("INSERT INTO Plat1 (NUMBER, DATEX, YEAR, NOMER, S1, REMARK_1) VALUES (%1, %2, %3, %4, %5, %6);\n")
                      .arg(&o - orders().data() + 1).arg(o.day).arg(o.year).arg(o.number).arg(o.kopecks).arg(sqlText(o.purpose));
    script += QStringLiteral("COMMIT;\n");
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Returns false to the transaction at the first add that fails, without adding the
        // remaining orders.
        s.session().transaction([&] {
            Table &plat = s.plat();
            for (const Order &o : orders()) {
                plat.clear();
                plat.record().setInteger(PLA::NUMBER, &o - orders().data() + 1);
                plat.record().setInteger(PLA::DATEX, o.day);
                plat.record().setInteger(PLA::YEAR, o.year);
                plat.record().setInteger(PLA::NOMER, o.number);
                plat.record().setDecimal(PLA::S1, money(o.kopecks));
                plat.record().setText(PLA::REMARK_1, o.purpose);
                if (!plat.add())
                    return false;
            }
            return true;
        });
        const double ours = timer.nsecsElapsed() / 1e9;
        // The command line inserts into its own copy, cli.dat. It runs once only, because a second
        // pass would add the same orders again.
        report(state, ours, runCommandLine(s.commandLineFile(), script));
    }
}

void BM_WalkByDate(benchmark::State &state)
{
    Store &s = store();
    // The command line's counterpart of the BY_DATE walk: rows ordered by DATEX, NOMER, rowid,
    // leaving out rows where both are zero.
    const QString script = QStringLiteral("SELECT rowid, * FROM Plat1 WHERE (DATEX <> 0 OR NOMER <> 0) ORDER BY DATEX, NOMER, rowid;\n");
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        Table &plat = s.plat();
        plat.set(plat.key("BY_DATE"));
        int read = 0;
        while (plat.next())
            ++read;
        const double ours = timer.nsecsElapsed() / 1e9;
        if (read != kOrders)
            state.SkipWithError("the walk missed records");
        report(state, ours, runCommandLine(s.file(), script));
    }
}

void BM_PositionAndStep(benchmark::State &state)
{
    Store &s = store();
    // Fixed seed 7. The days and the script are built before timing, and the two sides seek the
    // same days.
    QRandomGenerator random(7);
    std::vector<std::int64_t> days;
    QString script;
    for (int i = 0; i < kPositions; ++i) {
        days.push_back(kFirstDay + random.bounded(kDays));
        script += QStringLiteral("SELECT rowid, * FROM Plat1 WHERE (DATEX <> 0 OR NOMER <> 0) AND (DATEX, NOMER) >= (%1, 0) "
                                 "ORDER BY DATEX, NOMER, rowid LIMIT %2;\n").arg(days.back()).arg(kStep);
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        Table &plat = s.plat();
        const int byDate = plat.key("BY_DATE");
        for (std::int64_t day : days) {
            // The cleared record carries only DATEX, so the position matches the script's (day, 0)
            // lower bound.
            plat.clear();
            plat.record().setInteger(PLA::DATEX, day);
            plat.setAt(byDate);
            // Reads up to 50 records after each position, fewer when the end of the table comes
            // first.
            for (int i = 0; i < kStep && plat.next(); ++i)
                benchmark::DoNotOptimize(plat.record());
        }
        const double ours = timer.nsecsElapsed() / 1e9;
        report(state, ours, runCommandLine(s.file(), script), kPositions);
    }
}

void BM_Count(benchmark::State &state)
{
    Store &s = store();
    QString script;
    for (int i = 0; i < kCounts; ++i)
        script += QStringLiteral("SELECT count(*) FROM Plat1;\n");
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kCounts; ++i)
            benchmark::DoNotOptimize(s.plat().records());
        const double ours = timer.nsecsElapsed() / 1e9;
        report(state, ours, runCommandLine(s.file(), script), kCounts);
    }
}

// A single pass, because inserting twice would duplicate the orders.
BENCHMARK(BM_BulkInsert)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkByDate)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PositionAndStep)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Count)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kovrida

int main(int argc, char **argv)
{
    // The application object exists for the whole run, before any benchmark starts.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
