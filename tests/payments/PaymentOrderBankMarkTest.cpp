// The bank-passage mark: set or cleared in one transaction, the question about a reused number,
// and what is left in the file and the buffer when the transaction cannot start or the update fails.
#include "payments/PaymentOrderBankMark.h"

#include "store/Fields.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

DayNumber day(int year, int month, int dayOfMonth)
{
    return dayNumberFromDate(QDate(year, month, dayOfMonth));
}

// The date offered for an unmarked order. kShortWait limits how long store waits for the file in
// the locked case.
const DayNumber kWorkingDay = day(2024, 3, 5);
constexpr auto kShortWait = 100ms;

class PaymentOrderBankMarkTest : public ::testing::Test {
protected:
    // Adds an order of 2024 and reads it back into `table`'s buffer, as the list hands it over.
    std::int64_t addOrder(Table &table, DayNumber date, DayNumber bankDate = kNoDate, std::int64_t number = 0)
    {
        // test::addOrder writes an order of 100 for 2024. The number and the bank date are then
        // set and written again with put; number 0 leaves NOMER as test::addOrder set it.
        test::addOrder(table, date, 100, 2024);
        if (number != 0)
            table.record().setInteger(PLA::NOMER, number);
        table.record().setInteger(PLA::D_BANK, bankDate);
        EXPECT_TRUE(table.put());
        const std::int64_t id = table.record().integer(PLA::NUMBER);
        // Reading the order back leaves mPlat's buffer on the order just added. Each
        // PaymentOrderBankMark below works on that buffer.
        read(table, id);
        return id;
    }

    static void read(Table &table, std::int64_t id)
    {
        // Clearing first keeps fields of the previously read order out of the KEY_1 lookup, which
        // uses only NUMBER.
        table.clear();
        table.record().setInteger(PLA::NUMBER, id);
        ASSERT_TRUE(table.get(table.key("KEY_1")));
    }

    // The bank date of an order as another workstation reads it from the file.
    std::int64_t storedBankDate(std::int64_t id)
    {
        // A second session has its own buffer, so this shows what reached the file, not what mPlat
        // holds.
        auto other = mStore.newSession();
        auto plat = test::openTable(*other, "Plat");
        read(*plat, id);
        return plat->record().integer(PLA::D_BANK);
    }

    test::StoreFixture mStore;
    std::unique_ptr<Table> mPlat = test::openTable(*mStore.session, "Plat");
};

TEST_F(PaymentOrderBankMarkTest, SetsTheMarkOnTheWorkingDateOrAnotherDate)
{
    const auto id = addOrder(*mPlat, day(2024, 3, 1));
    PaymentOrderBankMark mark(*mStore.session, *mPlat, kWorkingDay);
    // An unmarked order offers the working day, yet store writes whatever date it is given, both
    // to the file and to the buffer.
    EXPECT_FALSE(mark.clears());
    EXPECT_EQ(mark.shownDate(), kWorkingDay);
    EXPECT_EQ(mark.store(day(2024, 3, 4)), PaymentOrderBankMark::Result::Stored);
    EXPECT_EQ(storedBankDate(id), day(2024, 3, 4));
    EXPECT_EQ(mPlat->record().integer(PLA::D_BANK), day(2024, 3, 4));
    EXPECT_EQ(PaymentOrderBankMark::message(PaymentOrderBankMark::Result::Stored), std::nullopt);
}

TEST_F(PaymentOrderBankMarkTest, ClearsAnExistingMarkWhateverDateIsGiven)
{
    // Once an order has a mark, store removes it whatever date it receives, and shownDate is the
    // existing mark.
    const auto id = addOrder(*mPlat, day(2024, 3, 1), day(2024, 3, 2));
    PaymentOrderBankMark mark(*mStore.session, *mPlat, kWorkingDay);
    EXPECT_TRUE(mark.clears());
    EXPECT_EQ(mark.shownDate(), day(2024, 3, 2));
    EXPECT_EQ(mark.store(mark.shownDate()), PaymentOrderBankMark::Result::Stored);
    EXPECT_EQ(storedBankDate(id), kNoDate);
}

TEST_F(PaymentOrderBankMarkTest, WhenTheTransactionCannotStartNothingChanges)
{
    const auto id = addOrder(*mPlat, day(2024, 3, 1));
    auto other = mStore.newSession();
    auto theirs = test::openTable(*other, "Plat");
    PaymentOrderBankMark mark(*mStore.session, *mPlat, kWorkingDay);
    auto result = PaymentOrderBankMark::Result::Stored;
    // Another workstation writes to the file and holds it while the mark is stored.
    ASSERT_TRUE(other->transaction([&] {
        test::addOrder(*theirs, day(2024, 3, 2), 200, 2024);
        result = mark.store(kWorkingDay, kShortWait);
        return true;
    }));
    EXPECT_EQ(result, PaymentOrderBankMark::Result::NoAccess);
    EXPECT_EQ(storedBankDate(id), kNoDate);
    EXPECT_EQ(mPlat->record().integer(PLA::D_BANK), kNoDate);
    const auto message = PaymentOrderBankMark::message(result);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->title, u"Сообщение"_s);
    EXPECT_EQ(message->text, u" Нет доступа к данным для выполнения операции !"_s);
    EXPECT_EQ(message->buttons, QStringList {u"&1. Закрыть"_s});

    // After the other transaction ends, the same mark object stores normally.
    EXPECT_EQ(mark.store(kWorkingDay), PaymentOrderBankMark::Result::Stored); // free again
    EXPECT_EQ(storedBankDate(id), kWorkingDay);
}

TEST_F(PaymentOrderBankMarkTest, AFailedUpdateIsRolledBackAndTheBufferKeepsTheFilesMark)
{
    const auto id = addOrder(*mPlat, day(2024, 3, 1), day(2024, 3, 2));
    auto other = mStore.newSession();
    auto theirs = test::openTable(*other, "Plat");
    read(*theirs, id);
    // Another session rewrites the order after mPlat read it. The mark's update then fails with
    // RecordChanged, and both the file and mPlat's buffer keep 02.03.2024.
    theirs->record().setDecimal(PLA::S1, money(999)); // changed elsewhere since the list read it
    ASSERT_TRUE(theirs->put());

    PaymentOrderBankMark mark(*mStore.session, *mPlat, kWorkingDay);
    const auto result = mark.store(kNoDate);
    EXPECT_EQ(result, PaymentOrderBankMark::Result::Failed);
    EXPECT_EQ(mPlat->error().code, ErrorCode::RecordChanged);
    EXPECT_EQ(storedBankDate(id), day(2024, 3, 2));
    EXPECT_EQ(mPlat->record().integer(PLA::D_BANK), day(2024, 3, 2));
    EXPECT_EQ(PaymentOrderBankMark::message(result)->text, u" Не удалось выполнить операцию !"_s);
}

TEST_F(PaymentOrderBankMarkTest, AsksAboutANumberAnotherOrderOfTheYearCarries)
{
    addOrder(*mPlat, day(2024, 1, 9), kNoDate, 7);
    addOrder(*mPlat, day(2024, 2, 1), kNoDate, 8);
    // The checked order reuses 7, which the order of 09.01.2024 already carries. Number 8 is
    // unrelated, so the question names only the January date.
    const auto id = addOrder(*mPlat, day(2024, 3, 1), kNoDate, 7);
    PaymentOrderBankMark mark(*mStore.session, *mPlat, kWorkingDay);

    // With false, no question is asked even though the number is taken.
    EXPECT_EQ(mark.numberQuestion(false), std::nullopt);
    const auto question = mark.numberQuestion(true);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->title, u"Сообщение"_s);
    EXPECT_EQ(question->text, u" Номер платежного документа: 7 уже был использован 09.01.2024 г. !|| Продолжить выполнение операции ?"_s);
    EXPECT_EQ(question->buttons, (QStringList {u"&1. Да"_s, u"&2. Нет"_s}));
    EXPECT_EQ(mPlat->record().integer(PLA::NUMBER), id); // the buffer still holds the order

    // addOrder moves mPlat's buffer to each new order, so each fresh PaymentOrderBankMark asks
    // about that order.
    addOrder(*mPlat, day(2024, 3, 2), kNoDate, 108); // a number of its own
    EXPECT_EQ(PaymentOrderBankMark(*mStore.session, *mPlat, kWorkingDay).numberQuestion(true), std::nullopt);

    // A number reused by an order that already has a bank mark raises no question.
    addOrder(*mPlat, day(2024, 3, 3), day(2024, 3, 4), 7); // already marked: no question
    EXPECT_EQ(PaymentOrderBankMark(*mStore.session, *mPlat, kWorkingDay).numberQuestion(true), std::nullopt);
}

} // namespace
} // namespace kovrida
