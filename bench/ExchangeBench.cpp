// The export to the client-bank on 100,000 payment orders and 5,000 counterparties: the search of a
// period of 10,000 orders with its check, and the exchange file of those 10,000 orders, each beside one
// direct SQL query of the same rows (the orders of the period with both parties and the payment kind)
// in the same run. Target: the file of 10,000 orders in under a second.
//
//   build/bench/exchange_bench [--benchmark_filter=...]
#include "bench/BenchFolder.h"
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
#include <QElapsedTimer>

#include <ctime>
#include <memory>
#include <vector>

namespace kovrida {
namespace {

constexpr int kOrders = 100'000;
constexpr int kCounterparties = 5'000;
constexpr int kPerDay = 50;
constexpr int kExported = 10'000;
constexpr DayNumber kFirstDay = 81512; // 29.02.2024
constexpr DayNumber kPeriodStart = kFirstDay + 1000;
constexpr DayNumber kPeriodEnd = kPeriodStart + kExported / kPerDay - 1;
constexpr std::int64_t kEnterprise = 1;
constexpr std::int64_t kTown = 1;
constexpr std::int64_t kPaymentKind = 1;

// The orders of the period with their parties and payment kind, as one query reads them.
constexpr auto kSameRows =
    "SELECT p.*, a.*, b.*, c.NAME FROM Plat1 p"
    " LEFT JOIN Client2 a ON a.NOMER = p.PAY LEFT JOIN Client2 b ON b.NOMER = p.POTREB"
    " LEFT JOIN Chem1 c ON c.NUMBER = p.CHEM_VID"
    " WHERE p.DATEX BETWEEN ? AND ? AND p.D_BANK = 0 ORDER BY p.DATEX, p.NOMER";

bool addCounterparties(Table &clients)
{
    for (int i = 1; i <= kCounterparties; ++i) {
        Record &card = clients.record();
        clients.clear();
        card.setInteger(CLI::NOMER, i);
        card.setText(CLI::PAY_1, QStringLiteral(u"ООО \"Контрагент %1\"").arg(i));
        card.setText(CLI::INN, QStringLiteral(u"7707083893"));
        card.setText(CLI::KPP, QStringLiteral(u"773601001"));
        card.setText(CLI::BIK1, QStringLiteral(u"044525225"));
        card.setText(CLI::COUNT1, QStringLiteral(u"40702810938000000001"));
        card.setText(CLI::COUNT2, QStringLiteral(u"30101810400000000225"));
        card.setText(CLI::BANK1, QStringLiteral(u"ПАО Сбербанк"));
        if (!clients.add())
            return false;
    }
    return true;
}

bool addOrders(Table &plat)
{
    for (int i = 0; i < kOrders; ++i) {
        Record &order = plat.record();
        plat.clear();
        order.setInteger(PLA::NUMBER, i + 1);
        order.setInteger(PLA::YEAR, 2024 + i / 30'000);
        order.setInteger(PLA::NOMER, i + 1);
        order.setInteger(PLA::DATEX, kFirstDay + i / kPerDay);
        order.setInteger(PLA::PAY, kEnterprise);
        order.setInteger(PLA::POTREB, i % kCounterparties + 1);
        order.setInteger(PLA::CHEM_VID, kPaymentKind);
        order.setInteger(PLA::QU1, 5);
        order.setDecimal(PLA::S1, money(100'000 + i));
        order.setText(PLA::REMARK_1, QStringLiteral(u"Оплата по счету № %1\r\nза поставку товара, в том числе НДС 20 %").arg(i));
        if (!plat.add())
            return false;
    }
    return true;
}

bool addDirectories(Session &session)
{
    Table kinds(session, tableDef("Chem"));
    Table banks(session, tableDef("BIKCode"));
    Table towns(session, tableDef("BIKTown"));
    if (!kinds.open() || !banks.open() || !towns.open())
        return false;
    kinds.record().setInteger(CHE::NUMBER, kPaymentKind);
    kinds.record().setText(CHE::NAME, QStringLiteral(u"электронно"));
    banks.record().setText(BIK::NEWNUM, QStringLiteral(u"044525225"));
    banks.record().setInteger(BIK::TOWN, kTown);
    towns.record().setInteger(BTO::NUMBER, kTown);
    towns.record().setText(BTO::NAME, QStringLiteral(u"Москва"));
    return kinds.add() && banks.add() && towns.add();
}

// The data folder with the orders, made once.
struct Orders : BenchFolder {
    Orders()
    {
        Session session(paths, messages.storeHandlers());
        Table plat(session, tableDef("Plat"));
        Table clients(session, tableDef("Clients"));
        if (!plat.open() || !clients.open() || !addDirectories(session)
            || !session.transaction([&] { return addCounterparties(clients) && addOrders(plat); }))
            qFatal("the orders could not be added");
    }
};

Orders &orders()
{
    static Orders made;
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
    const DirectRun direct = queryDirectly(orders().folder.filePath(QStringLiteral("plat.dat")));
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
    Orders &data = orders();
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
    Orders &data = orders();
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
