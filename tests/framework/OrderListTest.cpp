/*
 * Times and checks a ListWindow over a hundred thousand payment orders built once for the whole
 * suite. The first screen must appear within a bound while fewer than 200 rows are read. Ctrl+End,
 * locate and Ctrl+Home must read further rows in either direction with none missing. The by-date
 * tab must keep to the period held in the fixture's first and last, and refresh reads that period
 * again.
 */
#include "framework/ui/ListWindow.h"

#include "framework/ui/RecordListModel.h"
#include "store/Fields.h"
#include "store/Table.h"
#include "tests/framework/PlatOrders.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>

#include <iostream>

namespace kovrida {
namespace {

constexpr int kOrders = 100000;
constexpr int kPerDay = 50;
const DayNumber kFirstDay = 81512; // 29.02.2024
constexpr qint64 kFirstScreenBoundMs = 1000; // the aim is 100 ms: bench/ListBench.cpp measures it

// One list of a hundred thousand orders for all the tests of this file: building them takes longer
// than the tests.
class OrderListTest : public ::testing::Test {
protected:
    // The store is static and allocated once here, so every test of the suite shares the same
    // table, and TearDownTestSuite deletes it.
    static void SetUpTestSuite()
    {
        store = new test::StoreFixture;
        auto plat = test::openTable(*store->session, "Plat");
        QElapsedTimer building;
        building.start();
        ASSERT_TRUE(test::addOrders(*store->session, *plat, kOrders, kFirstDay, kPerDay));
        std::cout << "[          ] " << kOrders << " orders added in " << building.elapsed() << " ms\n";
    }

    static void TearDownTestSuite()
    {
        delete store;
        store = nullptr;
    }

    static std::pair<std::int64_t, std::int64_t> dateAndNumber(const ListWindow &list)
    {
        const auto record = list.currentRecord();
        // A list with no current record gives (0, 0), so the checks fail on the values rather than
        // dereferencing an empty record.
        return record ? std::pair(record->integer(PLA::DATEX), record->integer(PLA::NOMER)) : std::pair(std::int64_t{}, std::int64_t{});
    }

    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Pending events run before each key, so the work queued by the previous key, such as
        // reading rows or moving focus, is done before the next key arrives.
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    static test::StoreFixture *store;
    // Each test builds its own context from the shared store, which must already exist, as
    // SetUpTestSuite ensures.
    WindowContext context{*store->session, store->messages, store->box};
    DayNumber first = kFirstDay;
    // The last order, index 99999, falls on day 99999 / 50 = 1999, so last is one day past it at
    // kFirstDay + 2000.
    DayNumber last = kFirstDay + kOrders / kPerDay;
};

test::StoreFixture *OrderListTest::store = nullptr;

TEST_F(OrderListTest, ShowsItsFirstScreenAtOnceWithoutReadingTheTable)
{
    QElapsedTimer timer;
    timer.start();
    ListWindow list(context, test::orderList(first, last));
    ASSERT_TRUE(list.start());
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.view()->viewport()->repaint();
    const qint64 elapsed = timer.elapsed();
    std::cout << "[          ] first screen of " << kOrders << " orders shown in " << elapsed << " ms\n";
    EXPECT_LT(elapsed, kFirstScreenBoundMs);

    const int lastShown = list.view()->rowAt(list.view()->viewport()->height() - 1);
    EXPECT_GT(lastShown, 10);           // the screen is full
    EXPECT_LT(list.model().rows(), 200); // and little more was read
    EXPECT_EQ(dateAndNumber(list), std::pair(std::int64_t{kFirstDay}, std::int64_t{1}));
}

TEST_F(OrderListTest, ReadsMoreAsTheUserScrollsEitherWay)
{
    ListWindow list(context, test::orderList(first, last));
    ASSERT_TRUE(list.start());
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    const int firstRead = list.model().rows();
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(list.model().rows(), firstRead);
    // Numbers run 1, 2, 3 in date order, so the record at row r has number r + 1 only if every row
    // before it was read.
    EXPECT_EQ(dateAndNumber(list).second, list.view()->currentIndex().row() + 1); // in order, none missing

    Record middle(tableDef("Plat"));
    middle.setInteger(PLA::DATEX, kFirstDay + 1000);
    list.locate(middle);
    // Day 1000 begins with order index 1000 * 50 = 50000, whose number is 50001.
    EXPECT_EQ(dateAndNumber(list), std::pair(std::int64_t{kFirstDay + 1000}, std::int64_t{1000 * kPerDay + 1}));
    press(Qt::Key_Home, Qt::ControlModifier); // the top of what was read: the rows above are read
    const auto top = dateAndNumber(list);
    press(Qt::Key_Up);
    EXPECT_EQ(dateAndNumber(list).second, top.second - 1);
    // Only the rows around the located place were read, not the table up to it.
    EXPECT_LT(list.model().rows(), 1000);
}

TEST_F(OrderListTest, KeepsToThePeriodOfItsTab)
{
    first = kFirstDay + 10;
    last = kFirstDay + 12;
    ListWindow list(context, test::orderList(first, last));
    ASSERT_TRUE(list.start());
    // Day 10 begins at index 500, number 501. Day 12 ends with index 649, number 650 = 13 * 50.
    EXPECT_EQ(dateAndNumber(list), std::pair(std::int64_t{first}, std::int64_t{10 * kPerDay + 1}));
    list.showLast();
    EXPECT_EQ(dateAndNumber(list), std::pair(std::int64_t{last}, std::int64_t{13 * kPerDay}));

    // The tab's range reads first and last by reference, so changing these fields changes what
    // refresh reads.
    last = kFirstDay + 11; // the window's period changed: read again
    list.refresh();
    list.showLast();
    EXPECT_EQ(dateAndNumber(list), std::pair(std::int64_t{last}, std::int64_t{12 * kPerDay}));

    list.setCurrentTab(1); // by amount: every order, the smallest amounts first
    // Amounts repeat every 100 orders, and order 0 has 0 kopecks, so the smallest amount is zero.
    EXPECT_EQ(list.currentRecord()->decimal(PLA::S1), money(0));
    // Column 4 is the amount, and a zero amount shows as empty text.
    EXPECT_EQ(list.model().cellText(0, 4), QString());
}

} // namespace
} // namespace kovrida
