/*
 * Checks CheckRequisites, which returns the first problem it finds in a party's INN, KPP, accounts
 * and BIK as a message, or nullopt when there is none. It also checks
 * PartyRequisites::fromPackedString, which splits fixed-width text into those fields. A
 * FakeCodeDirectory supplies the known BIKs, and an empty directory lets any BIK through. Most
 * cases start from goodParty and break one or two fields, so each pair shows which check comes
 * first.
 */
#include "payments/PartyRequisites.h"

#include "tests/payments/FakeCodeDirectory.h"

#include <gtest/gtest.h>

#include <optional>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::FakeCodeDirectory;

// An organisation banking at an ordinary bank; all its requisites are correct.
PartyRequisites goodParty()
{
    PartyRequisites party;
    party.inn = u"7707083893"_s;
    party.kpp = u"773601001"_s;
    party.bik = u"044525225"_s;
    party.account = u"40702810938000000001"_s;
    party.corrAccount = u"30101810400000000225"_s;
    return party;
}

// One case: a trace name, the party to check and the expected message, nullopt when the party must
// pass.
struct RequisitesCase {
    const char *name;
    PartyRequisites party;
    std::optional<QString> error;
};

// Applies `change` to a copy of goodParty, so a case differs from the correct party only in what
// its lambda sets.
RequisitesCase withChange(const char *name, void (*change)(PartyRequisites &), std::optional<QString> error)
{
    PartyRequisites party = goodParty();
    change(party);
    return {name, party, std::move(error)};
}

TEST(CheckRequisites, FindsTheFirstProblemOfAParty)
{
    // The pairs of faults give the order of the checks: INN before KPP, KPP before the settlement
    // account, settlement account before correspondent account. An empty party passes, and a
    // 12-digit INN passes when naturalPerson is set.
    const RequisitesCase cases[] = {
        {"all correct", goodParty(), std::nullopt},
        {"nothing filled in", PartyRequisites {}, std::nullopt},
        withChange("INN first", [](PartyRequisites &p) { p.inn = u"7707083894"_s; p.kpp = u"1"_s; },
                   u"Ошибка в 10-ом разряде ИНН организации"_s),
        withChange("then KPP", [](PartyRequisites &p) { p.kpp = u"1"_s; p.account = u"1"_s; },
                   u"Ошибка в длине КПП"_s),
        withChange("person", [](PartyRequisites &p) { p.inn = u"500100732259"_s; p.naturalPerson = true; },
                   std::nullopt),
        withChange("then the settlement account", [](PartyRequisites &p) { p.account[19] = u'2'; p.corrAccount = u"1"_s; },
                   u"Ошибка контрольной суммы в расчетном счете"_s),
        withChange("then the correspondent account", [](PartyRequisites &p) { p.corrAccount[19] = u'6'; },
                   u"Ошибка контрольной суммы в корреспонденском счете"_s),
        withChange("correspondent without settlement", [](PartyRequisites &p) { p.account.clear(); },
                   u"Есть к/c - нет р/c"_s),
        withChange("BIK without correspondent", [](PartyRequisites &p) { p.corrAccount.clear(); },
                   u"Есть БИК - нет к/c счета"_s),
        withChange("BIK alone", [](PartyRequisites &p) { p.account.clear(); p.corrAccount.clear(); },
                   u"Есть БИК - нет к/c счета"_s),
        withChange("accounts without BIK", [](PartyRequisites &p) { p.bik = u"   "_s; },
                   u"Есть счета (р/c или к/c) - нет БИК"_s),
        withChange("settlement centre needs no correspondent account",
                   [](PartyRequisites &p) { p.bik = u"044583001"_s; p.account = u"40101810800000010041"_s; p.corrAccount.clear(); },
                   std::nullopt),
        withChange("unknown bank", [](PartyRequisites &p) { p.bik = u"044525974"_s; p.account = u"40702810380000000001"_s; p.corrAccount = u"30101810145250000974"_s; },
                   u"Неизвестный банк (см. справочник БИК)"_s),
    };
    // Only these two BIKs are known. The unknown bank case uses 044525974 with otherwise matching
    // accounts, so only the directory can reject it.
    const FakeCodeDirectory banks {u"044525225"_s, u"044583001"_s};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckRequisites(c.party, banks, MessageSeparator::Blank), c.error);
    }
}

TEST(CheckRequisites, SeparatorJoinsTwoPartMessages)
{
    PartyRequisites noBik = goodParty();
    noBik.bik.clear();
    const FakeCodeDirectory banks {u"044583001"_s};
    // LineBreak puts a newline where Blank puts a space between the two halves of a message.
    // goodParty's 044525225 is missing from this directory, hence "unknown bank".
    EXPECT_EQ(CheckRequisites(noBik, banks, MessageSeparator::LineBreak), u"Есть счета (р/c или к/c)\n- нет БИК"_s);
    EXPECT_EQ(CheckRequisites(goodParty(), banks, MessageSeparator::LineBreak), u"Неизвестный банк\n(см. справочник БИК)"_s);
}

TEST(CheckRequisites, UnloadedBankDirectoryKnowsEveryBank)
{
    // With no BIKs loaded, goodParty's bank passes instead of being reported as unknown.
    EXPECT_EQ(CheckRequisites(goodParty(), FakeCodeDirectory {}, MessageSeparator::Blank), std::nullopt);
}

TEST(PartyRequisites, ReadsThePackedString)
{
    // Layout: BIK in 20 characters, settlement account in 30, a 20-character field this test does
    // not read back, then correspondent account in 30. The fields keep their padding, hence
    // trimmed().
    const QString packed = u"044525225"_s.leftJustified(20) + u"40702810938000000001"_s.leftJustified(30)
        + u"999999999"_s.leftJustified(20) + u"30101810400000000225"_s.leftJustified(30);
    const PartyRequisites party = PartyRequisites::fromPackedString(packed);
    EXPECT_EQ(party.bik.trimmed(), u"044525225"_s);
    EXPECT_EQ(party.account.trimmed(), u"40702810938000000001"_s);
    EXPECT_EQ(party.corrAccount.trimmed(), u"30101810400000000225"_s);
    EXPECT_TRUE(party.inn.isEmpty());
    EXPECT_EQ(CheckRequisites(party, FakeCodeDirectory {u"044525225"_s}, MessageSeparator::Blank), std::nullopt);

    // Text shorter than the layout lands whole in bik, spaces included, and leaves both accounts
    // empty.
    const PartyRequisites shortOne = PartyRequisites::fromPackedString(u"044525225     4070"_s);
    EXPECT_EQ(shortOne.bik, u"044525225     4070"_s);
    EXPECT_TRUE(shortOne.account.isEmpty());
    EXPECT_TRUE(shortOne.corrAccount.isEmpty());
    // A lone BIK fails the correspondent-account check even with an empty directory, so that check
    // does not depend on the directory.
    EXPECT_EQ(CheckRequisites(PartyRequisites::fromPackedString(u"044525225"_s), FakeCodeDirectory {}, MessageSeparator::Blank),
              u"Есть БИК - нет к/c счета"_s);
}

} // namespace
} // namespace kovrida
