// New records get the highest number of their group plus one, at once; cancelling gives the number back.
#include "store/Dates.h"
#include "store/Fields.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using test::addOrder;
using test::openTable;

class NumberingTest : public ::testing::TestWithParam<test::Backend> {
protected:
    test::StoreFixture store{GetParam()};
};

TEST_P(NumberingTest, OrdersAreNumberedWithinTheirYearAndFreeNumbersAreNotReused)
{
    auto plat = openTable(*store.session, "Plat");
    EXPECT_EQ(addOrder(*plat, 10, 100, 2026), 1); // the first order of a year is number 1
    EXPECT_EQ(addOrder(*plat, 11, 100, 2026), 2);
    EXPECT_EQ(addOrder(*plat, 12, 100, 2025), 1); // another year does not count
    EXPECT_EQ(plat->record().integer(PLA::NUMBER), 3); // the internal number runs over all years

    plat->record().setInteger(PLA::NOMER, 40);        // typed by the user
    ASSERT_TRUE(plat->put());
    EXPECT_EQ(addOrder(*plat, 13, 100, 2025), 41);

    plat->clear(); // order 1 of 2026 goes: its number stays free
    plat->record().setInteger(PLA::NUMBER, 1);
    ASSERT_TRUE(plat->get(plat->key("KEY_1")));
    ASSERT_TRUE(plat->erase());
    EXPECT_EQ(addOrder(*plat, 14, 100, 2026), 3);

    plat->record().setInteger(PLA::NOMER, 2);         // two orders of a year may carry one number
    ASSERT_TRUE(plat->put());
    plat->clear();
    plat->record().setInteger(PLA::YEAR, 2026);
    plat->record().setInteger(PLA::NOMER, 2);
    plat->setAt(plat->key("KEY_3"));
    std::vector<std::int64_t> internal;
    while (plat->next() && plat->record().integer(PLA::NOMER) == 2)
        internal.push_back(plat->record().integer(PLA::NUMBER));
    EXPECT_EQ(internal, (std::vector<std::int64_t>{2, 5}));
    EXPECT_EQ(addOrder(*plat, 15, 100, 2026), 3);
}

TEST_P(NumberingTest, EveryDirectoryStartsAtOneAndGoesOnFromItsHighest)
{
    struct Case { const char *table; Field numbered; };
    for (const Case c : {Case{"Clients", CLI::NOMER}, Case{"Vid", VID::NUMBER}, Case{"Chem", CHE::NUMBER}, Case{"CVid", CVI::NUMBER},
                         Case{"Remark", REM::NUMBER}, Case{"SetUp", SET::AUTOX}, Case{"RArchive", RAR::NUMBER}}) {
        SCOPED_TRACE(c.table);
        auto table = openTable(*store.session, c.table);
        for (int expected : {1, 2}) {
            table->prime();
            const int name = table->def().fieldIndex("NAME");
            if (name >= 0 && valueKind(table->def().fields[static_cast<std::size_t>(name)]) == ValueKind::Text)
                table->record().setText(name, QStringLiteral("Запись %1").arg(expected));
            ASSERT_TRUE(table->addNumbered()) << table->error().driverText.toStdString();
            EXPECT_EQ(table->record().integer(c.numbered), expected);
        }
        table->record().setInteger(c.numbered, 70);
        ASSERT_TRUE(table->put());
        table->prime();
        ASSERT_TRUE(table->addNumbered());
        EXPECT_EQ(table->record().integer(c.numbered), 71);
    }
}

TEST_P(NumberingTest, CancellingAPrimedRecordLeavesNothingAndGivesTheNumberBack)
{
    auto chem = openTable(*store.session, "Chem");
    chem->prime();
    chem->record().setText(CHE::NAME, QStringLiteral("Почтой"));
    ASSERT_TRUE(chem->addNumbered());
    ASSERT_TRUE(chem->put());

    chem->prime();
    ASSERT_TRUE(chem->addNumbered());
    EXPECT_EQ(chem->record().integer(CHE::NUMBER), 2);
    EXPECT_EQ(chem->records(), 2); // the number is taken at once
    ASSERT_TRUE(chem->cancelPrimed());
    EXPECT_EQ(chem->records(), 1);

    chem->prime();
    ASSERT_TRUE(chem->addNumbered());
    EXPECT_EQ(chem->record().integer(CHE::NUMBER), 2);
    chem->record().setText(CHE::NAME, QStringLiteral("Телеграфом"));
    ASSERT_TRUE(chem->put());
    ASSERT_TRUE(chem->cancelPrimed()); // a completed record is not primed any more
    EXPECT_EQ(chem->records(), 2);
}

TEST_P(NumberingTest, NamesThatDifferOnlyInCaseAreRefusedWithTheKeyDescription)
{
    auto cvid = openTable(*store.session, "CVid");
    cvid->prime();
    cvid->record().setText(CVI::NAME, QStringLiteral("Поставщики"));
    ASSERT_TRUE(cvid->addNumbered());
    cvid->prime();
    cvid->record().setText(CVI::NAME, QStringLiteral("ПОСТАВЩИКИ"));
    EXPECT_FALSE(cvid->addNumbered());
    EXPECT_EQ(cvid->error().code, ErrorCode::DuplicateKey);
    store.messages.report(cvid->error());
    ASSERT_EQ(store.box.shown().size(), 1u); // a duplicate name is not a numbering problem: no retry question
    EXPECT_EQ(store.box.shown().back().title, QStringLiteral("Ошибка дублирования в ключе"));
    EXPECT_EQ(store.box.shown().back().text, QStringLiteral("Добавление этой записи создает дублирование для ключа: По наименованию"));
    EXPECT_EQ(cvid->records(), 1);

    auto towns = openTable(*store.session, "BIKTown"); // bank towns too, and the key ignores Ё/ё case
    towns->clear();
    towns->record().setText(BTO::NAME, QStringLiteral("Орёл"));
    towns->record().setInteger(BTO::NUMBER, 1);
    ASSERT_TRUE(towns->add());
    towns->record().setText(BTO::NAME, QStringLiteral("ОРЁЛ"));
    towns->record().setInteger(BTO::NUMBER, 2);
    EXPECT_FALSE(towns->add());
    EXPECT_EQ(towns->error().keyDescription, QStringLiteral("По наименованию города"));
    towns->record().setText(BTO::NAME, QStringLiteral("Орел")); // Е is not Ё
    EXPECT_TRUE(towns->add());
}

TEST_P(NumberingTest, AfterThreeFailedAttemptsTheUserDecides)
{
    auto plat = openTable(*store.session, "Plat");
    auto other = store.newSession(); // another workstation is numbering an order and holds the numbers
    auto held = openTable(*other, "Plat");
    bool asked = false;
    store.box.answer(1); // "&2. Нет": give up
    other->transaction([&] {
        held->prime();
        held->record().setInteger(PLA::YEAR, 2026);
        EXPECT_TRUE(held->addNumbered());
        plat->prime();
        plat->record().setInteger(PLA::YEAR, 2026);
        asked = !plat->addNumbered();
        return true;
    }, std::chrono::milliseconds(100));
    EXPECT_TRUE(asked);
    EXPECT_EQ(plat->error().code, ErrorCode::FileLocked);
    ASSERT_EQ(store.box.shown().size(), 1u);
    EXPECT_EQ(store.box.shown().back().title, QStringLiteral("Ошибка автоматического увеличения"));
    EXPECT_TRUE(store.box.shown().back().text.startsWith(QStringLiteral("Попытка автоматического нумерования этой записи привела к ошибке: Файл заблокирован другой рабочей станцией")));
    EXPECT_EQ(plat->records(), 1); // only the other workstation's record
}

INSTANTIATE_TEST_SUITE_P(Backends, NumberingTest, test::kEveryBackend, test::backendName);

} // namespace
} // namespace kovrida
