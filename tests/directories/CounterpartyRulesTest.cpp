#include "directories/CounterpartyBank.h"
#include "directories/CounterpartyRules.h"
#include "directories/CounterpartySearch.h"
#include "directories/CounterpartyTree.h"
#include "store/Dictionary.h"

#include "store/Fields.h"
#include "tests/directories/CounterpartyFixture.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::CounterpartyFixture;

TEST(CounterpartyRules, KppIsTheTaxOfficeOfTheInnAndTheDefaultReason)
{
    EXPECT_EQ(kppFromInn(u"1234567890"), u"123401001"_s);
    EXPECT_EQ(kppFromInn(u"  7707083893  "), u"770701001"_s);
}

TEST(CounterpartyRules, NameTypedOnSeveralLinesIsStoredOnOne)
{
    struct Case { const char *name; QString typed; QString stored; };
    const Case cases[] = {
        {"three breaks", u"ООО\r\nРомашка\nи\r\nКо"_s, u"ООО Ромашка и Ко"_s},
        {"leading break", u"\r\nООО Ромашка"_s, u"ООО Ромашка"_s},
        {"trailing break", u"ООО Ромашка\n"_s, u"ООО Ромашка"_s},
        {"more than ten breaks", u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"_s, u"1 2 3 4 5 6 7 8 9 10 11 12"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameOnOneLine(c.typed), c.stored);
    }
}

TEST(CounterpartyRules, SavingMarksANaturalPersonOnInsertOnly)
{
    Record inserted(tableDef("Clients"));
    inserted.setText(CLI::INN, u"500100732259"_s);
    completeCounterparty(inserted, true);
    EXPECT_EQ(inserted.integer(CLI::FIZIK), 1);

    Record changed(tableDef("Clients"));
    changed.setText(CLI::INN, u"500100732259"_s);
    completeCounterparty(changed, false);
    EXPECT_EQ(changed.integer(CLI::FIZIK), 0);

    Record organisation(tableDef("Clients"));
    organisation.setText(CLI::INN, u"F7707083893"_s);
    completeCounterparty(organisation, true);
    EXPECT_EQ(organisation.integer(CLI::FIZIK), 0);
}

TEST(CounterpartyRules, BlankShortNameIsTakenFromTheFullName)
{
    Record blank(tableDef("Clients"));
    blank.setText(CLI::PAY_1, u"Общество с ограниченной ответственностью"_s);
    completeCounterparty(blank, false);
    EXPECT_EQ(blank.text(CLI::NAME), u"Общество с ограничен"_s);

    Record given(tableDef("Clients"));
    given.setText(CLI::PAY_1, u"Общество с ограниченной ответственностью"_s);
    given.setText(CLI::NAME, u"Ромашка"_s);
    completeCounterparty(given, false);
    EXPECT_EQ(given.text(CLI::NAME), u"Ромашка"_s);
}

TEST(CounterpartyRules, RowChecksFindTheFaultyRequisites)
{
    Record counterparty(tableDef("Clients"));
    counterparty.setText(CLI::INN, u"7707083894"_s);      // wrong check digit
    counterparty.setText(CLI::KPP, u"770701001"_s);
    counterparty.setText(CLI::BIK1, u"044525225"_s);
    counterparty.setText(CLI::COUNT1, u"4070281000000000000"_s); // 19 digits
    counterparty.setText(CLI::COUNT2, u"30101810400000000225"_s);
    EXPECT_TRUE(requisiteFault(counterparty, Requisite::Inn).has_value());
    EXPECT_FALSE(requisiteFault(counterparty, Requisite::Kpp).has_value());
    EXPECT_TRUE(requisiteFault(counterparty, Requisite::Account).has_value());
    EXPECT_FALSE(requisiteFault(counterparty, Requisite::CorrAccount).has_value());

    counterparty.setText(CLI::INN, u"7707083893"_s);
    counterparty.setInteger(CLI::FIZIK, 1); // an organisation's INN for a natural person
    EXPECT_TRUE(requisiteFault(counterparty, Requisite::Inn).has_value());
}

TEST(CounterpartySearch, FindsTheTextInAnyOfTheSearchedFields)
{
    Record counterparty(tableDef("Clients"));
    counterparty.setText(CLI::PAY_1, u"ООО Ромашка"_s);
    counterparty.setText(CLI::COUNT1, u"40702810900000012345"_s);
    counterparty.setText(CLI::P_REM_2, u"бухгалтерия"_s);
    counterparty.setText(CLI::EMAIL, u"romashka@example.ru"_s);
    struct Case { QString search; bool found; };
    const Case cases[] = {
        {{}, true},
        {u"   "_s, true},
        {u"12345"_s, true},          // digits of the account, not of the name
        {u"РОМАШ"_s, true},
        {u"БУХГАЛТЕР  "_s, true},    // trailing blanks of the search do not count
        {u"ромаш"_s, false},         // the fields are upper-cased, the search is not
        {u"ROMASHKA"_s, false},      // e-mail is not searched
        {u"99999"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.search.toStdString());
        EXPECT_EQ(matchesCounterpartySearch(counterparty, c.search), c.found);
    }
}

TEST(CounterpartyBankLookup, TakesTheBankWithItsTownWhenTheTownIsKnown)
{
    CounterpartyFixture data;
    data.addTown(7, u"Москва"_s);
    data.addBank(u"044525225"_s, u"ПАО СБЕРБАНК"_s, u"30101810400000000225"_s, 7);
    data.addBank(u"044525999"_s, u"АО БАНК"_s, u"30101810100000000999"_s, 8);

    const auto withTown = findCounterpartyBank(*data.store.session, u"  044525225"_s);
    ASSERT_TRUE(withTown);
    EXPECT_EQ(withTown->name, u"ПАО СБЕРБАНК, г. Москва"_s);
    EXPECT_EQ(withTown->corrAccount, u"30101810400000000225"_s);
    EXPECT_EQ(withTown->bik, u"044525225"_s);

    const auto withoutTown = findCounterpartyBank(*data.store.session, u"044525999"_s);
    ASSERT_TRUE(withoutTown);
    EXPECT_EQ(withoutTown->name, u"АО БАНК"_s);

    EXPECT_FALSE(findCounterpartyBank(*data.store.session, u"044525000"_s));
}

TEST(CounterpartyBankLookup, ALongBankNameIsCutToTheCardsField)
{
    CounterpartyFixture data;
    data.addTown(7, u"Санкт-Петербург"_s);
    data.addBank(u"044030653"_s, QString(95, u'Б'), u"30101810500000000653"_s, 7);
    const auto bank = findCounterpartyBank(*data.store.session, u"044030653"_s);
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->name, QString(95, u'Б') + u", г."_s) << "cut to 100 characters, the blank clipped";
}

class CounterpartyTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        suppliers = data.addKind(u"Поставщики"_s);
        buyers = data.addKind(u"Покупатели"_s);
        empty = data.addKind(u"Прочие"_s);
        data.addCounterparty(u"ООО Бета"_s, [&](Record &r) { r.setInteger(CLI::CVID, suppliers); r.setText(CLI::INN, u"7707083893"_s); });
        data.addCounterparty(u"ООО Альфа"_s, [&](Record &r) { r.setInteger(CLI::CVID, suppliers); });
        data.addCounterparty(u"ИП Гамма"_s, [&](Record &r) {
            r.setInteger(CLI::CVID, buyers);
            r.setInteger(CLI::HOME, 1);
            r.setInteger(CLI::BLACKLIS, 1);
        });
        data.addCounterparty(u"Без вида"_s);
        data.addCounterparty(u"Неизвестный вид"_s, [](Record &r) { r.setInteger(CLI::CVID, 99); });
        ASSERT_TRUE(tree.open());
    }

    QStringList texts() const
    {
        QStringList shown;
        for (const TreeLine &line : tree.lines())
            shown << QString::number(line.level) + line.text;
        return shown;
    }

    CounterpartyFixture data;
    std::int64_t suppliers = 0;
    std::int64_t buyers = 0;
    std::int64_t empty = 0;
    CounterpartyTree tree{*data.store.session};
};

TEST_F(CounterpartyTreeTest, CollapsedKindsShowWhetherTheyHaveCounterparties)
{
    tree.rebuild();
    EXPECT_EQ(texts(), QStringList({u"0 Группы контрагентов"_s, u"-1 Поставщики"_s, u"-1 Покупатели"_s, u"1 Прочие"_s}));
    const TreeLine &emptyKind = tree.lines()[3];
    EXPECT_EQ(emptyKind.icon, TreeIcon::None);
    EXPECT_FALSE(emptyKind.colour.has_value());
    EXPECT_EQ(tree.lines()[1].icon, TreeIcon::ShutFolder);
    EXPECT_EQ(*tree.lines()[1].colour, QColor(128, 0, 128));

    tree.expand(3); // nothing to expand
    EXPECT_EQ(tree.lines().size(), 4u);
    EXPECT_TRUE(tree.expandedKinds().empty());
}

TEST_F(CounterpartyTreeTest, ExpandingAKindListsItsCounterpartiesByName)
{
    tree.rebuild();
    tree.expand(1);
    EXPECT_EQ(texts(), QStringList({u"0 Группы контрагентов"_s, u"1 Поставщики"_s, u"2 ООО Альфа"_s,
                                    u"2 ООО Бета ИНН 7707083893"_s, u"-1 Покупатели"_s, u"1 Прочие"_s}));
    EXPECT_EQ(tree.lines()[1].icon, TreeIcon::OpenFolder);
    EXPECT_EQ(*tree.lines()[1].colour, QColor(128, 0, 0));
    tree.collapse(1);
    EXPECT_EQ(texts(), QStringList({u"0 Группы контрагентов"_s, u"-1 Поставщики"_s, u"-1 Покупатели"_s, u"1 Прочие"_s}));
}

TEST_F(CounterpartyTreeTest, AKindCollapsedAfterExpandingAllStaysCollapsedOnRebuild)
{
    tree.rebuild(true);
    const auto buyersLine = tree.find(kKindLevel, buyers);
    ASSERT_TRUE(buyersLine);
    tree.collapse(*buyersLine);
    tree.rebuild();
    EXPECT_EQ(texts(), QStringList({u"0 Группы контрагентов"_s, u"1 Поставщики"_s, u"2 ООО Альфа"_s,
                                    u"2 ООО Бета ИНН 7707083893"_s, u"-1 Покупатели"_s, u"1 Прочие"_s}));
    tree.forgetExpanded();
    tree.rebuild();
    EXPECT_EQ(tree.lines()[1].level, -kKindLevel);
}

TEST_F(CounterpartyTreeTest, BlackListedEnterpriseShowsTheBlackListIconInGrey)
{
    tree.rebuild(true);
    const TreeLine &gamma = tree.lines().at(*tree.find(kCounterpartyLevel, 3));
    EXPECT_EQ(gamma.text, u" ИП Гамма"_s);
    EXPECT_EQ(gamma.icon, TreeIcon::BlackList);
    EXPECT_EQ(*gamma.colour, QColor(128, 128, 128));
    EXPECT_EQ(tree.lines().at(*tree.find(kCounterpartyLevel, 2)).icon, TreeIcon::Client);
    EXPECT_FALSE(tree.find(kCounterpartyLevel, 4)) << "a counterparty without a kind";
    EXPECT_FALSE(tree.find(kCounterpartyLevel, 5)) << "a counterparty of a kind not in the directory";
}

TEST_F(CounterpartyTreeTest, TheKindOfALineIsFoundAboveIt)
{
    tree.rebuild(true);
    const auto beta = tree.find(kCounterpartyLevel, 1);
    ASSERT_TRUE(beta);
    EXPECT_EQ(tree.lines()[*tree.kindAtOrAbove(*beta)].position, suppliers);
    EXPECT_FALSE(tree.kindAtOrAbove(0).has_value());
}

} // namespace
} // namespace kovrida
