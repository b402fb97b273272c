/*
 * Tests RecordListModel against 2000 orders added anew for each test. The model must read a
 * screenful at a time in key order and keep to a key range and row filter from either end. It must
 * limit several key components, locate a place and read both ways from it, and move a place
 * outside the range to the range's ends. It must also find one record among others with equal key
 * values. A QAbstractItemModelTester watches the model throughout, and ModelWarnings collects its
 * reports, which several tests require to be empty.
 */
#include "framework/ui/RecordListModel.h"

#include "store/Fields.h"
#include "store/Table.h"
#include "tests/framework/ModelWarnings.h"
#include "tests/framework/PlatOrders.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <set>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::addOrders;

constexpr int kOrders = 2000;
constexpr int kPerDay = 10;
const DayNumber kFirstDay = 81512; // 29.02.2024

// The orders of the model as "date/number", from the rows read so far.
std::vector<std::pair<std::int64_t, std::int64_t>> datesAndNumbers(const RecordListModel &model)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> rows;
    for (int row = 0; row < model.rows(); ++row)
        rows.emplace_back(model.record(row).integer(PLA::DATEX), model.record(row).integer(PLA::NOMER));
    return rows;
}

// fetchMore with an invalid parent reads the next batch below, until the model reports nothing
// more to read.
void readAllBelow(RecordListModel &model)
{
    while (model.canFetchMore({}))
        model.fetchMore({});
}

// Each fetchEarlier adds rows above the first one read, until canFetchEarlier turns false.
void readAllAbove(RecordListModel &model)
{
    while (model.canFetchEarlier())
        model.fetchEarlier();
}

class RecordListModelTest : public ::testing::Test {
protected:
    RecordListModelTest()
    {
        // The orders are added before the model opens, so the model sees the full table.
        EXPECT_TRUE(addOrders(*store.session, *plat, kOrders, kFirstDay, kPerDay));
        EXPECT_TRUE(model.open());
    }

    int key(const char *name) const { return plat->key(name); }

    test::StoreFixture store;
    std::unique_ptr<Table> plat = test::openTable(*store.session, "Plat");
    // Only the columns of the order list are used, so the period passed to orderList plays no
    // part.
    RecordListModel model{*store.session, store.messages, tableDef("Plat"), test::orderList(kFirstDay, kFirstDay).columns};
    // warnings is declared before tester, so it collects from the tester's first checks and is
    // still installed while the tester is destroyed.
    test::ModelWarnings warnings;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(RecordListModelTest, ReadsAScreenfulAtATimeInKeyOrder)
{
    model.setOrder(key("BY_DATE"));
    model.reload();
    EXPECT_GT(model.rows(), 0);
    // The first read takes fewer than a quarter of the 2000 orders.
    EXPECT_LT(model.rows(), kOrders / 4);
    EXPECT_TRUE(model.canFetchMore({}));
    readAllBelow(model);
    const auto rows = datesAndNumbers(model);
    ASSERT_EQ(rows.size(), std::size_t{kOrders});
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    EXPECT_EQ(model.cellText(0, 0), u"0001"_s);
    EXPECT_EQ(model.cellText(0, 1), u"29.02.2024"_s);
    EXPECT_EQ(model.cellText(0, 2), u"Чт"_s);    // a column computed from the record
    EXPECT_EQ(model.cellText(0, 3), u""_s);      // no statement date
    // Row 1 is order index 1, whose amount is 37 kopecks.
    EXPECT_EQ(model.cellText(1, 4), u"0.37"_s);
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::DisplayRole), u"Сумма"_s);
    EXPECT_EQ(model.data(model.index(1, 4), Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(warnings.reported(), QStringList());
}

TEST_F(RecordListModelTest, ShowsOnlyItsRangeAndFilterFromEitherEnd)
{
    const DayNumber from = kFirstDay + 3, to = kFirstDay + 5;
    const auto even = [](const Record &record) { return record.integer(PLA::NOMER) % 2 == 0; };
    model.setOrder(key("BY_DATE"),
                   {1, [&](Record &r) { r.setInteger(PLA::DATEX, from); }, [&](Record &r) { r.setInteger(PLA::DATEX, to); }}, even);
    model.reload();
    readAllBelow(model);
    const auto down = datesAndNumbers(model);
    // Days 3 to 5 hold 30 orders, numbers 31 to 60. The even filter keeps 15 of them, from 32 to
    // 60.
    ASSERT_EQ(down.size(), std::size_t{3 * kPerDay / 2});
    EXPECT_EQ(down.front(), std::make_pair(std::int64_t{from}, std::int64_t{32}));
    EXPECT_EQ(down.back(), std::make_pair(std::int64_t{to}, std::int64_t{60}));

    // showLast reads from the end of the range and returns the index of the last row.
    EXPECT_EQ(model.showLast(), model.rows() - 1);
    EXPECT_EQ(model.record(model.rows() - 1).integer(PLA::NOMER), 60);
    readAllAbove(model);
    // Reading upward from the end must give the same rows in the same order as reading down.
    EXPECT_EQ(datesAndNumbers(model), down);
    EXPECT_EQ(warnings.reported(), QStringList());
}

TEST_F(RecordListModelTest, LimitsSeveralKeyComponents)
{
    // The orders to payee 3 from the third day to the fifth, in the payee key.
    model.setOrder(key("BY_POTREB"), {2, [](Record &r) { r.setInteger(PLA::POTREB, 3); r.setInteger(PLA::DATEX, kFirstDay + 2); },
                                      [](Record &r) { r.setInteger(PLA::POTREB, 3); r.setInteger(PLA::DATEX, kFirstDay + 4); }});
    model.reload();
    readAllBelow(model);
    // Days 2 to 4 hold indexes 20 to 49. The payee is i % 5 + 1, so payee 3 gets indexes 22, 27,
    // 32, 37, 42 and 47: six orders.
    ASSERT_EQ(model.rows(), 3 * kPerDay / test::kPayees);
    for (int row = 0; row < model.rows(); ++row) {
        EXPECT_EQ(model.record(row).integer(PLA::POTREB), 3);
        EXPECT_GE(model.record(row).integer(PLA::DATEX), kFirstDay + 2);
        EXPECT_LE(model.record(row).integer(PLA::DATEX), kFirstDay + 4);
    }
}

TEST_F(RecordListModelTest, LocatesAPlaceAndReadsBothWaysFromIt)
{
    model.setOrder(key("BY_DATE"));
    Record place(tableDef("Plat"));
    place.setInteger(PLA::DATEX, kFirstDay + 30);
    const int row = model.locate(place);
    ASSERT_GE(row, 0);
    // Day 30 begins at index 300, number 301.
    EXPECT_EQ(model.record(row).integer(PLA::NOMER), 30 * kPerDay + 1); // the first order of that day
    EXPECT_GT(row, 0);                                                // rows above are read too
    EXPECT_LT(model.rows(), kOrders / 2);

    readAllAbove(model);
    readAllBelow(model);
    const auto rows = datesAndNumbers(model);
    EXPECT_EQ(rows.size(), std::size_t{kOrders});
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    // No order appears twice where the reads from the two directions meet.
    EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), rows.size());
    EXPECT_EQ(warnings.reported(), QStringList());
}

TEST_F(RecordListModelTest, LocatesOutsideTheRangeAtItsEnds)
{
    model.setOrder(key("BY_DATE"), {1, [](Record &r) { r.setInteger(PLA::DATEX, kFirstDay + 10); },
                                    [](Record &r) { r.setInteger(PLA::DATEX, kFirstDay + 11); }});
    Record place(tableDef("Plat"));
    place.setInteger(PLA::DATEX, kFirstDay);
    // Days 10 and 11 hold numbers 101 to 120. A place before the range lands on 101, and a place
    // after it lands on 120.
    EXPECT_EQ(model.record(model.locate(place)).integer(PLA::NOMER), 10 * kPerDay + 1);
    place.setInteger(PLA::DATEX, kFirstDay + 40);
    EXPECT_EQ(model.record(model.locate(place)).integer(PLA::NOMER), 12 * kPerDay);
}

TEST(RecordListModel, FindsARecordAmongOthersWithTheSameKeyValues)
{
    test::StoreFixture store;
    auto projects = test::openTable(*store.session, "Vid");
    std::vector<Record> added;
    for (const QString &name : {u"Альфа"_s, u"Проект"_s, u"Проект"_s, u"ПРОЕКТ"_s, u"проект"_s, u"Яблоко"_s}) {
        projects->prime();
        projects->record().setText(VID::NAME, name);
        ASSERT_TRUE(projects->addNumbered());
        added.push_back(projects->record());
    }
    RecordListModel model(*store.session, store.messages, tableDef("Vid"), {{u"Наименование"_s, VID::NAME, u"@s80"_s, 100}});
    ASSERT_TRUE(model.open());
    model.setOrder(projects->key("BY_NAME"));
    for (int i : {1, 3, 4}) { // the name key ignores letter case: all four stand together
        const int row = model.locateRecord(added[static_cast<std::size_t>(i)]);
        ASSERT_GE(row, 0);
        EXPECT_EQ(model.record(row).integer(VID::NUMBER), added[static_cast<std::size_t>(i)].integer(VID::NUMBER));
    }
    Record gone = added[2];
    // The expected row holds added[1], the first of the equal names added.
    gone.setInteger(VID::NUMBER, 99); // not in the table: the row at its place
    EXPECT_EQ(model.record(model.locateRecord(gone)).integer(VID::NUMBER), added[1].integer(VID::NUMBER));
}

} // namespace
} // namespace kovrida
