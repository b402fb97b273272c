// Deleting the payment orders of a period: the password, the period with both ends, the
// unposted-only option, progress, and all or nothing when a delete fails, is cancelled or cannot
// start.
#include "maintenance/EraseDocuments.h"
#include "store/Dates.h"
#include "store/Fields.h"
#include "tests/store/RefusedWrites.h"
#include "tests/store/StoreRows.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoreFixture.h"

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <QDate>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::addOrder;
using test::openTable;

// Day numbers of days in March, used for order and statement dates.
DayNumber march(int day)
{
    return dayNumberFromDate(QDate(2026, 3, day));
}

class EraseDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Orders are numbered in insertion order, so the first order of the 15th is number 3 and
        // the order of the 20th is number 5, as the lookups below rely on.
        for (int day : {9, 10, 15, 15, 20, 21})
            addOrder(*plat, march(day), 100);
        addOrder(*plat, kNoDate, 100);
        // The first order of the 15th has passed the bank.
        plat->clear();
        plat->record().setInteger(PLA::NUMBER, 3);
        // get by KEY_1 reads the order whose NUMBER was just set into the cleared record.
        ASSERT_TRUE(plat->get(plat->key("KEY_1")));
        plat->record().setInteger(PLA::D_BANK, march(16));
        ASSERT_TRUE(plat->put());
    }

    EraseResult erase(bool unpostedOnly = false, const ProgressReport &progress = {}, const std::atomic<bool> *cancel = nullptr)
    {
        // The period runs from the 10th to the 20th, both included.
        return EraseDocuments(*store.session, {march(10), march(20), unpostedOnly}, progress, cancel);
    }

    // The orders left, as "date|statement date" (day of March, 0 for none).
    QStringList left()
    {
        QStringList days;
        for (const QString &row : test::rows(*plat, {"DATEX", "D_BANK"})) {
            QStringList parts;
            for (const QString &value : row.split(u'|'))
                parts << QString::number(value.toInt() == 0 ? 0 : value.toInt() - march(1) + 1);
            days << parts.join(u'|');
        }
        return days;
    }

    // All seven orders in table order, as they must stand after any undone erase.
    const QStringList all{u"9|0"_s, u"10|0"_s, u"15|16"_s, u"15|0"_s, u"20|0"_s, u"21|0"_s, u"0|0"_s};
    test::StoreFixture store;
    std::unique_ptr<Table> plat = openTable(*store.session, "Plat");
};

TEST_F(EraseDocumentsTest, DeletesThePeriodWithBothEndsIncluded)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> steps;
    // The 10th, both orders of the 15th and the 20th are erased. Progress is reported for all
    // seven orders scanned, ending at 7 of 7.
    const EraseResult result = erase(false, [&](std::int64_t done, std::int64_t total) { steps.emplace_back(done, total); });
    EXPECT_EQ(result.outcome, EraseOutcome::Erased);
    EXPECT_EQ(result.erased, 4);
    EXPECT_EQ(left(), (QStringList{u"9|0"_s, u"21|0"_s, u"0|0"_s}));
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps.back(), std::make_pair(std::int64_t{7}, std::int64_t{7}));
}

TEST_F(EraseDocumentsTest, UnpostedOnlyKeepsOrdersWithAStatementDate)
{
    // The order of the 15th with statement date 16 is kept, so three are erased.
    const EraseResult result = erase(true);
    EXPECT_EQ(result.outcome, EraseOutcome::Erased);
    EXPECT_EQ(result.erased, 3);
    EXPECT_EQ(left(), (QStringList{u"9|0"_s, u"15|16"_s, u"21|0"_s, u"0|0"_s}));
}

TEST_F(EraseDocumentsTest, FailedDeleteUndoesEveryDelete)
{
    // The order of the 20th is the last of the period: three deletes have happened when it fails.
    test::refuseWrites(store.paths.filePath(DataFile::Plat), "Plat1", "DELETE", "old.NUMBER = 5");
    const EraseResult result = erase();
    // Failed with none erased: the deletes already made are undone along with the failing one.
    EXPECT_EQ(result.outcome, EraseOutcome::Failed);
    EXPECT_EQ(result.erased, 0);
    EXPECT_EQ(left(), all);
}

TEST_F(EraseDocumentsTest, CancelUndoesEveryDelete)
{
    std::atomic<bool> cancel{false};
    // Cancel is raised when progress reaches 4, partway through the scan, and every order is
    // restored.
    const EraseResult result = erase(false, [&](std::int64_t done, std::int64_t) { cancel = done == 4; }, &cancel);
    EXPECT_EQ(result.outcome, EraseOutcome::Cancelled);
    EXPECT_EQ(left(), all);
}

TEST_F(EraseDocumentsTest, OrdersHeldByAnotherWorkstationAreNotTouched)
{
    SQLite::Database other(store.paths.filePath(DataFile::Plat).toStdString(), SQLite::OPEN_READWRITE);
    // Another connection takes the write lock on the orders file, so erasing cannot start: the
    // outcome is NoAccess and nothing changes.
    other.exec("BEGIN IMMEDIATE");
    EXPECT_EQ(erase().outcome, EraseOutcome::NoAccess);
    other.exec("ROLLBACK");
    EXPECT_EQ(left(), all);
}

TEST(ErasePassword, IsAcceptedOnlyAsPrintedBesideTheField)
{
    EXPECT_TRUE(erasePasswordAccepted(u"Kx7M4QR9Wb"_s));
    // Different case, a shorter entry, a leading space and an empty entry are each refused; only
    // the exact string is accepted.
    for (const QString &typed : {u"kx7m4qr9wb"_s, u"KX7M4QR9WB"_s, u"Kx7M4QR9W"_s, u" Kx7M4QR9Wb"_s, QString()}) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_FALSE(erasePasswordAccepted(typed));
    }
}

} // namespace
} // namespace kovrida
