// Several workstations and threads on one data folder or server database: numbers stay distinct and
// without a gap, a workstation killed mid-transaction loses nothing committed, a record changed
// elsewhere is not overwritten, and a transaction is all or nothing (a failed part of it undone alone).
#include "store/Fields.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <memory>
#include <set>
#include <thread>

namespace kovrida {
namespace {

using test::addOrder;
using test::openTable;

// A duplicate number collapses in a set, so a set smaller than the order count reveals a repeat.
struct Numbers {
    std::set<std::int64_t> internal;
    std::set<std::int64_t> ofYear;
    std::size_t orders = 0;
};

// Walks Plat along KEY_1 until next() fails, counting rows and collecting each record's internal
// NUMBER and year NOMER, so callers can compare the distinct numbers with the row count.
Numbers numbersIn(Session &session)
{
    Numbers numbers;
    auto plat = openTable(session, "Plat");
    plat->set(plat->key("KEY_1"));
    while (plat->next()) {
        ++numbers.orders;
        numbers.internal.insert(plat->record().integer(PLA::NUMBER));
        numbers.ofYear.insert(plat->record().integer(PLA::NOMER));
    }
    return numbers;
}

class Concurrency : public ::testing::TestWithParam<test::Backend> {
protected:
    test::StoreFixture store{GetParam()};

    // Runs the plat_writer helper with the data folder and the order count. When the fixture has a
    // server, it adds --server and that address so the child process writes to the same database.
    // options is taken by value, so the appends never reach the caller's list.
    void startWriter(QProcess &process, int count, QStringList options = {})
    {
        if (!store.paths.server.isEmpty())
            options << QStringLiteral("--server") << store.paths.server;
        process.start(QStringLiteral(KOVRIDA_BINARY_DIR "/tests/store/plat_writer"), QStringList{store.paths.dataFolder, QString::number(count)} + options);
    }
};

// Eight workstations at once, as many orders each as the benchmark of writers adds.
TEST_P(Concurrency, EightWorkstationsAddingAtOnceNumberEveryOrderOnce)
{
    openTable(*store.session, "Plat"); // the file exists before they start
    constexpr int kWorkstations = 8;
    constexpr int kEach = 500;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < kWorkstations; ++i) {
        writers.push_back(std::make_unique<QProcess>());
        startWriter(*writers.back(), kEach);
    }
    for (auto &process : writers) {
        // Each writer gets up to 600000 ms, ten minutes. ASSERT stops the test instead of reading
        // the results of a writer that hung.
        ASSERT_TRUE(process->waitForFinished(600000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    const Numbers numbers = numbersIn(*store.session);
    // 8 × 500 = 4000. Four thousand distinct year numbers whose least is 1 and greatest is 4000
    // can only be every number from 1 to 4000 exactly once.
    const std::size_t all = kWorkstations * kEach;
    EXPECT_EQ(numbers.orders, all);
    EXPECT_EQ(numbers.internal.size(), all);
    EXPECT_EQ(numbers.ofYear.size(), all);
    EXPECT_EQ(*numbers.ofYear.begin(), 1);
    EXPECT_EQ(*numbers.ofYear.rbegin(), std::int64_t(all)); // 1..4000 without a gap
}

TEST_P(Concurrency, AWorkstationKilledInsideATransactionLosesNothingCommitted)
{
    QProcess writer;
    // With --hang the writer commits its five orders, then prints "inside" while it holds a
    // transaction open. The test waits for that line so the kill lands inside the transaction.
    startWriter(writer, 5, {QStringLiteral("--hang")});
    ASSERT_TRUE(writer.waitForReadyRead(60000)) << writer.readAllStandardError().toStdString();
    EXPECT_EQ(writer.readAllStandardOutput().trimmed(), QByteArray("inside"));
    // kill() gives the process no chance to undo its work, so only the store's own recovery can
    // drop the open transaction.
    writer.kill();
    writer.waitForFinished();

    auto plat = openTable(*store.session, "Plat");
    EXPECT_EQ(plat->records(), 5); // the five committed, not the one of the open transaction
    // addOrder gives back the number the order got. 6 means numbering resumes right after the five
    // committed orders.
    EXPECT_EQ(addOrder(*plat, 100, 1), 6);
}

TEST_P(Concurrency, ThreadsWithTheirOwnSessionsNumberEveryOrderOnce)
{
    constexpr int kEach = 150;
    // Each thread builds its own fixture from the same paths and so gets its own session. 2 × 150
    // = 300 orders must carry 300 distinct numbers of each kind.
    const auto work = [&] {
        test::StoreFixture own(store.paths);
        auto plat = openTable(*own.session, "Plat");
        for (int i = 0; i < kEach; ++i)
            addOrder(*plat, 100 + i, i);
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    const Numbers numbers = numbersIn(*store.session);
    EXPECT_EQ(numbers.internal.size(), std::size_t(2 * kEach));
    EXPECT_EQ(numbers.ofYear.size(), std::size_t(2 * kEach));
}

TEST_P(Concurrency, ARecordChangedElsewhereIsNotOverwritten)
{
    auto mine = openTable(*store.session, "Plat");
    addOrder(*mine, 100, 500);
    auto other = store.newSession();
    auto theirs = openTable(*other, "Plat");
    // Both sessions read record 1 by KEY_1, so each holds the same version before either writes.
    for (Table *table : {mine.get(), theirs.get()}) {
        table->clear();
        table->record().setInteger(PLA::NUMBER, 1);
        ASSERT_TRUE(table->get(table->key("KEY_1")));
    }
    theirs->record().setDecimal(PLA::S1, money(700));
    // Their write goes first, which makes the copy held in mine stale.
    ASSERT_TRUE(theirs->put());

    mine->record().setDecimal(PLA::S1, money(900));
    // A put from the stale copy fails with RecordChanged instead of replacing 700 with 900.
    EXPECT_FALSE(mine->put());
    EXPECT_EQ(mine->error().code, ErrorCode::RecordChanged);
    // Reporting the error through the fixture's message handler must show one line: the failed
    // action followed by the reason.
    store.messages.report(mine->error());
    EXPECT_EQ(store.shownMessages(), QStringList{QStringLiteral("Запись не обновляется: Запись была изменена другой рабочей станцией.")});

    // Clearing and reading the record again picks up the 700 written elsewhere, so the next put
    // starts from the current version.
    mine->clear();
    mine->record().setInteger(PLA::NUMBER, 1);
    ASSERT_TRUE(mine->get(mine->key("KEY_1")));
    EXPECT_EQ(mine->record().decimal(PLA::S1), money(700));
    mine->record().setDecimal(PLA::S1, money(900)); // read again, the change goes through
    EXPECT_TRUE(mine->put());
}

// The names of the counterparty kinds, in the order they were written.
QStringList kindNames(Table &cvid)
{
    QStringList names;
    cvid.set();
    while (cvid.next())
        names << cvid.record().text(CVI::NAME);
    return names;
}

// Numbers a new kind as the record count plus one, using 0 when records() has no value, so the
// first kind gets 1. Adding a name that differs from a stored one only in letter case fails, as
// the transaction tests rely on.
bool addKind(Table &cvid, const QString &name)
{
    cvid.clear();
    cvid.record().setText(CVI::NAME, name);
    cvid.record().setInteger(CVI::NUMBER, cvid.records().value_or(0) + 1);
    return cvid.add();
}

// Runs every Concurrency test once for each backend in kEveryBackend, naming each run with
// backendName.
INSTANTIATE_TEST_SUITE_P(Backends, Concurrency, test::kEveryBackend, test::backendName);

class Transactions : public ::testing::TestWithParam<test::Backend> {
protected:
    test::StoreFixture store{GetParam()};
    // Members are initialised in declaration order, so store exists before these tables are opened
    // on its session; moving them above store would use a session not yet built.
    std::unique_ptr<Table> cvid = openTable(*store.session, "CVid");
    std::unique_ptr<Table> plat = openTable(*store.session, "Plat");
};

TEST_P(Transactions, ATransactionIsAllOrNothing)
{
    // The transaction returns false even though the work returns true, because one write inside it
    // failed.
    const bool committed = store.session->transaction([&] {
        addOrder(*plat, 100, 1);
        addKind(*cvid, QStringLiteral("Банки"));
        addKind(*cvid, QStringLiteral("БАНКИ")); // fails: the whole transaction goes back, whatever the work returns
        return true;
    });
    EXPECT_FALSE(committed);
    // Both tables are empty: the order added before the failing write is undone too.
    EXPECT_EQ(cvid->records(), 0);
    EXPECT_EQ(plat->records(), 0);
}

TEST_P(Transactions, AFailedPartOfATransactionIsUndoneAloneAndTheRestIsKept)
{
    const bool committed = store.session->transaction([&] {
        addOrder(*plat, 100, 1);
        // The inner transaction's failure undoes only its own writes. The outer one goes on and
        // commits whatever its work returns.
        const bool partCommitted = store.session->transaction([&] {
            EXPECT_TRUE(addKind(*cvid, QStringLiteral("Банки")));
            EXPECT_FALSE(addKind(*cvid, QStringLiteral("БАНКИ"))); // the same name: this write fails
            return true;
        });
        EXPECT_FALSE(partCommitted);
        EXPECT_EQ(kindNames(*cvid), QStringList{}); // undone at once, not only let go of
        return addKind(*cvid, QStringLiteral("Клиенты"));
    });
    EXPECT_TRUE(committed);
    EXPECT_EQ(plat->records(), 1);
    EXPECT_EQ(kindNames(*cvid), QStringList{QStringLiteral("Клиенты")});
}

TEST_P(Transactions, WritesAreToldOnceTheyAreKept)
{
    QStringList told;
    StoreHandlers handlers;
    // Records the label of each table the session reports as written, copying the label by its
    // data and size into a QString.
    handlers.written = [&told](const TableDef &table) { told << QString::fromUtf8(table.label.data(), static_cast<qsizetype>(table.label.size())); };
    Session session(store.paths, handlers);
    auto kinds = openTable(session, "CVid");
    auto orders = openTable(session, "Plat");

    // A write outside any transaction is reported at once.
    ASSERT_TRUE(addKind(*kinds, QStringLiteral("Банки")));
    EXPECT_EQ(told, QStringList{QStringLiteral("CVid")});
    told.clear();
    EXPECT_TRUE(session.transaction([&] {
        addOrder(*orders, 100, 1);
        EXPECT_TRUE(told.isEmpty()) << "not before the transaction commits";
        return true;
    }));
    EXPECT_EQ(told, QStringList{QStringLiteral("Plat")});
    told.clear();
    // The work returns false, so the transaction undoes the order and reports false.
    EXPECT_FALSE(session.transaction([&] {
        addOrder(*orders, 101, 1);
        return false;
    }));
    EXPECT_TRUE(told.isEmpty()) << "an undone transaction wrote nothing";
}

TEST_P(Transactions, ReadingTogetherHoldsTheFilesOnlyWhileItReads)
{
    addOrder(*plat, 100, 1);
    Session other(store.paths);
    auto otherOrders = openTable(other, "Plat");
    const auto writeElsewhere = [&] {
        // The other session tries a transaction that gives up after 100 ms and tells whether its
        // order was committed.
        return other.transaction([&] { return addOrder(*otherOrders, 101, 1) > 0; }, std::chrono::milliseconds(100));
    };
    const bool files = GetParam() == test::Backend::DataFolder;
    // On the data-folder backend, readTogether holds the files while the callback runs, so the
    // other session's commit cannot finish within its 100 ms.
    store.session->readTogether([&] {
        EXPECT_EQ(plat->records(), 1);
        EXPECT_EQ(writeElsewhere(), !files) << "a commit elsewhere waits while files are read, never for a server";
    });
    EXPECT_TRUE(writeElsewhere()) << "the files are let go once the reading is over";
    // One order existed before. The data folder refuses the write during the reading and accepts
    // the one after it: 2. A server accepts both: 3.
    EXPECT_EQ(plat->records(), files ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, Transactions, test::kEveryBackend, test::backendName);

} // namespace
} // namespace kovrida
