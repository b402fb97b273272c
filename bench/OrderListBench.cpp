// The payment order list on 100,000 orders and 5,000 counterparties: the first screen of each tab, a
// search that finds one order in a thousand, and each total of the list, each beside one direct SQL
// query of the same rows (the orders with their payee, payer and project, in the tab's order) or the
// same sum, in the same run. Targets: a first screen or a search under 100 ms, a total under 200 ms.
//
//   build/bench/order_list_bench [--benchmark_filter=...]
#include "bench/OrderData.h"

#include "framework/ui/RecordListModel.h"
#include "framework/ui/SearchField.h"
#include "payments/OrderList.h"
#include "payments/ui/PlatListWindow.h"
#include "store/Session.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QTableView>

#include <array>

namespace kovrida {
namespace {

using namespace bench;

constexpr int kPeriodDays = 200;                 // ten thousand orders
constexpr DayNumber kPeriodStart = kFirstDay + 1000;
constexpr DayNumber kPeriodEnd = kPeriodStart + kPeriodDays - 1;
constexpr int kScreenRows = 40;                  // the rows a first screen shows at most
constexpr std::int64_t kPayee = 17;

// The columns the list shows, as one query reads them with the lookups.
constexpr auto kShownColumns =
    "SELECT p.NOMER, p.DATEX, p.D_BANK, p.S1, p.KE, p.STATUS, p.QU1, p.COLOR, p.MARK,"
    " b.PAY_1, b.NAME, b.INN, b.BANK1, b.COUNT1, b.COUNT2, b.BIK1, a.PAY_1, v.NAME FROM Plat1 p"
    " LEFT JOIN Client2 a ON a.NOMER = p.PAY LEFT JOIN Client2 b ON b.NOMER = p.POTREB"
    " LEFT JOIN Vids1 v ON v.NUMBER = p.VID ";

// The first screen of each tab, as one query reads it.
const std::array<const char *, kOrderTabs> kTabWhere{
    "WHERE p.DATEX BETWEEN ?1 AND ?2 ORDER BY p.DATEX, p.NOMER",
    "WHERE p.D_BANK BETWEEN ?1 AND ?2 ORDER BY p.D_BANK, p.DATEX, p.NOMER",
    "WHERE p.D_BANK = 0 AND p.DATEX BETWEEN ?1 AND ?2 ORDER BY p.D_BANK, p.DATEX, p.NOMER",
    "WHERE p.POTREB = ?3 AND p.DATEX BETWEEN ?1 AND ?2 ORDER BY p.POTREB, p.DATEX, p.NOMER",
    "WHERE p.VID = 0 AND p.DATEX BETWEEN ?1 AND ?2 ORDER BY p.VID, p.NOMER, p.DATEX",
    "ORDER BY p.S1, p.DATEX, p.NOMER",
};

// The search of tab 1, as one query makes it.
constexpr auto kSearchWhere =
    "WHERE p.DATEX BETWEEN ?1 AND ?2 AND instr(upper(p.REMARK_1 || ifnull(p.DOC_REM, '') || ifnull(b.PAY_1, '')"
    " || ifnull(b.INN, '') || ifnull(b.NAME, '') || ifnull(a.PAY_1, '') || ifnull(a.INN, '') || ifnull(v.NAME, '')),"
    " upper(?4)) > 0 ORDER BY p.DATEX, p.NOMER";

// The sums of the totals, as one query makes them.
const std::array<const char *, 6> kTotalSums{
    "SELECT sum(S1) FROM Plat1 WHERE DATEX BETWEEN ?1 AND ?2",
    "SELECT sum(S1) FROM Plat1 WHERE DATEX BETWEEN ?1 AND ?2 AND D_BANK <> 0",
    "SELECT sum(S1) FROM Plat1 WHERE DATEX BETWEEN ?1 AND ?2 AND D_BANK = 0",
    "SELECT sum(S1) FROM Plat1 WHERE D_BANK BETWEEN ?1 AND ?2",
    "SELECT sum(S1) FROM Plat1 WHERE POTREB = ?3 AND DATEX BETWEEN ?1 AND ?2",
    "SELECT sum(S1) FROM Plat1 WHERE VID = 0 AND D_BANK <> 0 AND DATEX BETWEEN ?1 AND ?2",
};

// Runs one direct query (binding the period, the payee and the search word where it has them) and
// returns its wall seconds; reads at most `limit` rows.
double queryDirectly(const QString &where, int limit)
{
    const Stopwatch watch;
    SQLite::Database database(orderData().folder.filePath(QStringLiteral("plat.dat")).toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(database, where.toStdString());
    const int parameters = query.getBindParameterCount();
    if (parameters >= 1)
        query.bind(1, kPeriodStart);
    if (parameters >= 2)
        query.bind(2, kPeriodEnd);
    if (parameters >= 3)
        query.bind(3, kPayee);
    if (parameters >= 4)
        query.bind(4, QString::fromUtf16(kRareWord).toStdString());
    for (int rows = 0; rows < limit && query.executeStep(); ++rows) {
        for (int column = 0; column < query.getColumnCount(); ++column)
            benchmark::DoNotOptimize(query.getColumn(column).getText());
    }
    return watch.wall();
}

// What one run of ours took.
struct OurRun {
    double wall;
    double cpu;
};

OurRun stop(const Stopwatch &watch)
{
    return {watch.wall(), watch.cpu()};
}

void compare(benchmark::State &state, const OurRun &ours, double direct)
{
    state.SetIterationTime(ours.wall);
    state.counters["ours_ms"] = ours.wall * 1000;
    state.counters["ours_cpu_ms"] = ours.cpu * 1000;
    state.counters["sql_ms"] = direct * 1000;
    state.counters["ratio"] = ours.wall / direct;
}

// The orders with their bank mark: every other order posted the day after its date, so that the
// statement tab and the totals of posted orders have rows. Made once, straight in the data file.
OrderData &postedOrderData()
{
    static OrderData &data = [] () -> OrderData & {
        OrderData &made = orderData();
        SQLite::Database database(made.folder.filePath(QStringLiteral("plat.dat")).toStdString(), SQLite::OPEN_READWRITE);
        database.exec("UPDATE Plat1 SET D_BANK = DATEX + 1 WHERE NUMBER % 2 = 0");
        return made;
    }();
    return data;
}

OrderSettings listSettings()
{
    OrderSettings settings;
    settings.dates.today = kPeriodEnd - 1;
    settings.dates.defaultPeriodStart = kPeriodStart;
    settings.defaults.payer = kPayee;
    return settings;
}

// Opens the list on a session of its own, as the frame starts it, and paints its first screen.
void showFirstScreen(benchmark::State &state, int tab, const QString &search)
{
    OrderData &data = postedOrderData();
    Session session(data.paths, data.messages.storeHandlers());
    PlatListWindow list({session, data.messages, data.box}, listSettings(), {});
    if (!list.start())
        state.SkipWithError("the list could not be opened");
    list.setCurrentTab(tab);
    if (!search.isEmpty()) {
        auto *field = list.findChild<SearchField *>(QStringLiteral("search"));
        field->setText(search);
        emit field->searchEntered(search);
    }
    list.show();
    list.view()->viewport()->repaint();
    if (list.model().rows() == 0)
        state.SkipWithError("the list shows no rows");
}

void BM_FirstScreen(benchmark::State &state)
{
    const int tab = static_cast<int>(state.range(0));
    postedOrderData();
    for (auto _ : state) {
        const Stopwatch watch;
        showFirstScreen(state, tab, {});
        const OurRun ours = stop(watch);
        compare(state, ours, queryDirectly(QString::fromLatin1(kShownColumns) + QString::fromLatin1(kTabWhere[tab]), kScreenRows));
    }
}
BENCHMARK(BM_FirstScreen)->DenseRange(0, kOrderTabs - 1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SearchOneInAThousand(benchmark::State &state)
{
    postedOrderData();
    for (auto _ : state) {
        const Stopwatch watch;
        showFirstScreen(state, static_cast<int>(OrderTab::Period), QString::fromUtf16(kRareWord));
        const OurRun ours = stop(watch);
        compare(state, ours, queryDirectly(QString::fromLatin1(kShownColumns) + QString::fromLatin1(kSearchWhere), kScreenRows));
    }
}
BENCHMARK(BM_SearchOneInAThousand)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Total(benchmark::State &state)
{
    const auto total = static_cast<OrderTotal>(state.range(0));
    OrderData &data = postedOrderData();
    const std::atomic<bool> running = false;
    for (auto _ : state) {
        const Stopwatch watch;
        Session session(data.paths, data.messages.storeHandlers());
        const OrderTotalResult sum = orderTotal(session, total, {kPeriodStart, kPeriodEnd}, total == OrderTotal::Counterparty ? kPayee : 0, running);
        const OurRun ours = stop(watch);
        if (sum.error)
            state.SkipWithError("the total failed");
        benchmark::DoNotOptimize(sum.sum);
        compare(state, ours, queryDirectly(QString::fromLatin1(kTotalSums[static_cast<std::size_t>(state.range(0))]), 1));
    }
}
BENCHMARK(BM_Total)->DenseRange(0, 5)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kovrida
