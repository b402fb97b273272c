// Settings variants: the defaults of a new or copied variant, loading the current one, switching it
// (also from several threads at once) and the start of the default list period.
#include "shell/SettingsVariants.h"

#include "maintenance/NewDatabase.h"
#include "store/Dates.h"
#include "store/Fields.h"
#include "tests/store/RefusedWrites.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QDate>

#include <atomic>
#include <thread>
#include <vector>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::openTable;

DayNumber day(int year, int month, int dayOfMonth)
{
    return dayNumberFromDate(QDate(year, month, dayOfMonth));
}

TEST(DefaultPeriod, StartsWhereItsCodeSays)
{
    struct Case {
        const char *name;
        int period;
        QDate working;
        QDate start;
    };
    const Case cases[] = {
        {"days: 0 is the working date itself", 0, {2026, 3, 15}, {2026, 3, 15}},
        {"days: 30 before", 30, {2026, 3, 15}, {2026, 2, 13}},
        {"days: 30 before, across a month end", 30, {2026, 3, 1}, {2026, 1, 30}},
        {"year", kPeriodYear, {2026, 12, 31}, {2026, 1, 1}},
        {"quarter: second", kPeriodQuarter, {2026, 5, 20}, {2026, 4, 1}},
        {"quarter: last day of the fourth", kPeriodQuarter, {2026, 12, 31}, {2026, 10, 1}},
        {"quarter: first day of the first", kPeriodQuarter, {2026, 1, 1}, {2026, 1, 1}},
        {"month", kPeriodMonth, {2026, 1, 31}, {2026, 1, 1}},
        {"decade: the 9th", kPeriodDecade, {2026, 3, 9}, {2026, 3, 1}},
        {"decade: the 10th", kPeriodDecade, {2026, 3, 10}, {2026, 3, 10}},
        {"decade: the 15th", kPeriodDecade, {2026, 3, 15}, {2026, 3, 10}},
        {"decade: the 19th", kPeriodDecade, {2026, 3, 19}, {2026, 3, 10}},
        {"decade: the 20th", kPeriodDecade, {2026, 3, 20}, {2026, 3, 20}},
        {"decade: the 31st", kPeriodDecade, {2026, 3, 31}, {2026, 3, 20}},
        {"week: a Sunday belongs to the week begun six days before", kPeriodWeek, {2026, 3, 15}, {2026, 3, 9}},
        {"week: a Monday starts its own week", kPeriodWeek, {2026, 3, 9}, {2026, 3, 9}},
        {"week: a Wednesday", kPeriodWeek, {2026, 5, 20}, {2026, 5, 18}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatDate(defaultPeriodStart(c.period, dayNumberFromDate(c.working))), formatDate(dayNumberFromDate(c.start)));
    }
}

TEST(DefaultPeriod, KeepsNoDateAndStopsAtTheFirstDate)
{
    EXPECT_EQ(defaultPeriodStart(kPeriodMonth, kNoDate), kNoDate);
    EXPECT_EQ(formatDate(defaultPeriodStart(65535, day(1850, 1, 1))), u"01.01.1801"_s);
}

class SettingsVariantsTest : public ::testing::Test {
protected:
    // The starter database: variant 1 "Текущая настройка" is current.
    void SetUp() override { ASSERT_EQ(CreateNewBase(*store.session, day(2026, 3, 1)).outcome, NewBaseOutcome::Created); }

    std::int64_t addVariant(const QString &name, std::int64_t registerMode = 1)
    {
        EXPECT_TRUE(primeNewVariant(*setup));
        setup->record().setText(SET::NAME, name);
        setup->record().setInteger(SET::REGISTER, registerMode);
        EXPECT_TRUE(setup->put());
        return setup->record().integer(SET::AUTOX);
    }

    // The numbers of the variants marked current, in number order.
    std::vector<std::int64_t> current()
    {
        std::vector<std::int64_t> numbers;
        setup->set(setup->key("BY_AUTO"));
        while (setup->next())
            if (setup->record().integer(SET::CURRENTX) == 1)
                numbers.push_back(setup->record().integer(SET::AUTOX));
        return numbers;
    }

    test::StoreFixture store;
    std::unique_ptr<Table> setup = openTable(*store.session, "SetUp");
};

TEST_F(SettingsVariantsTest, NewVariantHasTheDefaultsAndIsNotCurrent)
{
    ASSERT_TRUE(primeNewVariant(*setup));
    const Record &variant = setup->record();
    EXPECT_EQ(variant.integer(SET::AUTOX), 2);
    EXPECT_EQ(variant.integer(SET::CURRENTX), 0);
    EXPECT_EQ(variant.text(SET::NAME), u"Вариант настройки программы"_s);
    // The general VAT rate of today (22 % from 2026).
    EXPECT_EQ(variant.real(SET::NDS), 22.0);
    EXPECT_EQ(variant.real(SET::PROCENT_NALOG_1), 22.0);
    EXPECT_EQ(variant.real(SET::PROCENT_NALOG_2), 22.0);
    EXPECT_EQ(variant.text(SET::NAME_NALOG_1), u"НДС"_s);
    EXPECT_EQ(variant.text(SET::NAME_NALOG_2), u"в т.ч. НДС"_s);
    EXPECT_EQ(variant.integer(SET::PERIOD), kPeriodYear);
    EXPECT_EQ(variant.integer(SET::FORMATS), 14);
    EXPECT_EQ(variant.integer(SET::LNOPRINT), 5);
    EXPECT_EQ(variant.text(SET::DOPOLN), u"Цены действительны в течение 5 банковских дней"_s);
    // Cancelling the form leaves nothing, and the next variant gets the same number.
    ASSERT_TRUE(setup->cancelPrimed());
    ASSERT_TRUE(primeNewVariant(*setup));
    EXPECT_EQ(setup->record().integer(SET::AUTOX), 2);
}

TEST_F(SettingsVariantsTest, CopyOfTheCurrentVariantIsNotCurrentUntilSwitched)
{
    ASSERT_TRUE(loadCurrentVariant(*setup));
    setup->record().setReal(SET::NDS, 20.0); // the buffer itself is the source of the copy
    ASSERT_TRUE(primeNewVariant(*setup, &setup->record()));
    EXPECT_EQ(setup->record().real(SET::NDS), 20.0);
    EXPECT_EQ(setup->record().integer(SET::AUTOX), 2);
    EXPECT_EQ(setup->record().integer(SET::CURRENTX), 0);
    EXPECT_EQ(setup->record().text(SET::NAME), u"Текущая настройка"_s);
    EXPECT_EQ(setup->record().integer(SET::FORMATS), 4);
    EXPECT_EQ(current(), std::vector<std::int64_t>{1});

    EXPECT_EQ(makeCurrentVariant(*store.session, 2), SwitchOutcome::Switched);
    EXPECT_EQ(current(), std::vector<std::int64_t>{2});
}

TEST_F(SettingsVariantsTest, LoadsTheCurrentVariantOrTheFirstOrNothing)
{
    addVariant(u"Второе предприятие"_s);
    ASSERT_EQ(makeCurrentVariant(*store.session, 2), SwitchOutcome::Switched);
    ASSERT_TRUE(loadCurrentVariant(*setup));
    EXPECT_EQ(setup->record().text(SET::NAME), u"Второе предприятие"_s);

    // None marked current: the first in SET:BY_CURRENT order stands in.
    setup->record().setInteger(SET::CURRENTX, 0);
    ASSERT_TRUE(setup->put());
    ASSERT_TRUE(loadCurrentVariant(*setup));
    EXPECT_EQ(setup->record().integer(SET::AUTOX), 1);

    for (std::int64_t number : {1, 2}) {
        setup->clear();
        setup->record().setInteger(SET::AUTOX, number);
        ASSERT_TRUE(setup->get(setup->key("BY_AUTO")));
        ASSERT_TRUE(setup->erase());
    }
    EXPECT_FALSE(loadCurrentVariant(*setup));
    EXPECT_EQ(setup->record().text(SET::NAME), QString());
}

TEST_F(SettingsVariantsTest, SwitchingIsRefusedOrChangesNothingWhereItMust)
{
    const std::int64_t withLogin = addVariant(u"С регистрацией"_s, 3);
    EXPECT_EQ(makeCurrentVariant(*store.session, withLogin), SwitchOutcome::NeedsRegistration);
    EXPECT_EQ(makeCurrentVariant(*store.session, 99), SwitchOutcome::NotFound);
    EXPECT_EQ(makeCurrentVariant(*store.session, 1), SwitchOutcome::AlreadyCurrent);
    EXPECT_EQ(current(), std::vector<std::int64_t>{1});

    const auto refusal = switchRefusal(SwitchOutcome::NeedsRegistration);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->title, u"Сообщение"_s);
    EXPECT_EQ(refusal->text, u" Использование настройки которую Вы хотите| сделать текущей, предполагает регистрацию|"
                             u" при входе в программу, но список| пользователей не содержит записей !"_s);
    EXPECT_FALSE(switchRefusal(SwitchOutcome::AlreadyCurrent));
}

TEST_F(SettingsVariantsTest, SwitchingLeavesOneCurrentEvenWhenSeveralWereMarked)
{
    addVariant(u"Второе"_s);
    addVariant(u"Третье"_s);
    setup->record().setInteger(SET::CURRENTX, 1); // variant 3 marked current beside variant 1
    ASSERT_TRUE(setup->put());
    EXPECT_EQ(makeCurrentVariant(*store.session, 3), SwitchOutcome::Switched);
    EXPECT_EQ(current(), std::vector<std::int64_t>{3});
}

TEST_F(SettingsVariantsTest, SwitchThatFailsHalfWayChangesNothing)
{
    addVariant(u"Второе"_s);
    test::refuseWrites(store.paths.filePath(DataFile::Plat), "Sets1", "UPDATE", "new.AUTOX = 2 AND new.CURRENTX = 1");
    EXPECT_EQ(makeCurrentVariant(*store.session, 2), SwitchOutcome::NoAccess);
    EXPECT_EQ(current(), std::vector<std::int64_t>{1});
}

TEST_F(SettingsVariantsTest, TheCurrentVariantCannotBeDeleted)
{
    addVariant(u"Второе"_s);
    EXPECT_FALSE(deleteRefusal(setup->record()));
    ASSERT_TRUE(loadCurrentVariant(*setup));
    const auto refusal = deleteRefusal(setup->record());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, u" Нельзя удалять текущую настройку программы !"_s);
}

// A thread's own store: message box, messages and session, as every procedure thread has.
struct ThreadStore {
    explicit ThreadStore(const StorePaths &paths) { messages.setHaltHandler([] {}); session = std::make_unique<Session>(paths, messages.storeHandlers()); }
    ScriptedMessageBox box;
    RecordMessages messages{box};
    std::unique_ptr<Session> session;
};

TEST_F(SettingsVariantsTest, TwoWindowsSwitchingAtOnceLeaveExactlyOneCurrent)
{
    addVariant(u"Второе"_s);
    addVariant(u"Третье"_s);
    constexpr int kSwitches = 100;
    std::atomic<int> writersLeft{2};
    std::atomic<int> refused{0};
    std::atomic<bool> watching{false};
    auto writer = [&](std::int64_t first, std::int64_t second) {
        ThreadStore own(store.paths);
        while (!watching)
            std::this_thread::yield();
        for (int i = 0; i < kSwitches; ++i) {
            const auto outcome = makeCurrentVariant(*own.session, i % 2 ? first : second);
            if (outcome != SwitchOutcome::Switched && outcome != SwitchOutcome::AlreadyCurrent)
                ++refused;
        }
        --writersLeft;
    };
    // A third window keeps counting the current variants while the two switch.
    std::vector<std::size_t> badCounts;
    int samples = 0;
    auto reader = [&] {
        ThreadStore own(store.paths);
        Table table(*own.session, tableDef("SetUp"));
        watching = table.open();
        ASSERT_TRUE(watching);
        while (writersLeft > 0) {
            std::size_t marked = 0;
            table.set(table.key("BY_CURRENT"));
            while (table.next() && table.record().integer(SET::CURRENTX) == 1)
                ++marked;
            if (table.error().code == ErrorCode::DriverError)
                continue; // a read that met a lock tells nothing
            ++samples;
            if (marked != 1)
                badCounts.push_back(marked);
        }
    };
    std::thread a(writer, 2, 3);
    std::thread b(writer, 3, 1);
    std::thread c(reader);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(badCounts.empty()) << badCounts.size() << " of " << samples << " readings did not see one current variant";
    EXPECT_EQ(current().size(), 1u);
}

} // namespace
} // namespace kovrida
