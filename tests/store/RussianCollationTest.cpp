/*
 * Checks the Russian collation three ways. compareRussian is tested directly against a
 * hand-ordered word list under both case rules. russianSortKey is tested against compareRussian,
 * so byte keys must give the same order and the same equalities. The RU and RU_NOCASE collations
 * are tested after registration in SQLite, through ORDER BY, a range scan and a unique index.
 * kDictionaryOrder is the shared reference: tests shuffle it with a fixed seed and expect sorting
 * to restore it. Further cases cover trailing blanks, every Windows-1251 character pair and
 * invalid UTF-8.
 */
#include "store/RussianCollation.h"

#include "store/Cp1251.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace kovrida {
namespace {

using Words = std::vector<std::string>;

// Every word sorts before the next one, letter case counted.
const Words kDictionaryOrder = {
    "", "\tб", " б",                                              // control, blank
    "!", "#1", "-1", "~", "€", "–", "«Заря»", "№5",               // symbols in Windows-1251 order
    "0", "1", "10", "10а", "2", "9 мая",                          // digits
    "a", "a\tb", "a b", "a-b", "a1", "ab", "aB", "Ab", "AB", "abc", "B", "zeta", "Zeta",
    "а", "Абв", "гусь", "ґанок", "дом", "ђак", "ѓубре",
    "еж", "Еж", "ёж", "Ёж", "ежевика",                            // Ё sorts as Е, then after it
    "елка", "елкА", "Елка", "ЕЛКА", "ёлка", "Ёлка", "ЁЛКА", "ель",
    "еще", "євро", "жук", "зал", "ѕвезда",
    "иней", "існувати", "їжак", "йод", "јаје", "кот", "ќерка", "лес", "љубав", "мир", "нос", "њива",
    "о", "ооо ромашка", "ООО Ромашка", "оса", "пара", "Ром", "Ромашка", "Ромб",
    "сад", "семен", "Семен", "семён", "Семён", "съел", "сыр", "сьют",
    "том", "ћуприја", "ухо", "ўзор", "фото", "хлеб", "цирк", "чай", "џем", "шар", "щит", "эра", "юг", "я", "Я",
    "中", "😀",                                                    // not in Windows-1251: by code point
};

Words shuffled(Words words)
{
    // A fixed seed gives the same shuffle on every run, so any failure can be reproduced.
    std::mt19937 random(1251);
    std::shuffle(words.begin(), words.end(), random);
    return words;
}

bool equalIgnoringCase(const std::string &a, const std::string &b)
{
    // This is the reference for the insensitive rule: two words count as the same letters when
    // their decoded UTF-8 lowercases to equal QStrings.
    return QString::fromStdString(a).toLower() == QString::fromStdString(b).toLower();
}

TEST(RussianCollation, SortsWordsInDictionaryOrder)
{
    Words words = shuffled(kDictionaryOrder);
    // std::sort only restores the list if compareRussian orders every pair consistently. A single
    // inconsistent pair can leave the result out of order.
    std::sort(words.begin(), words.end(), [](const std::string &a, const std::string &b) {
        return compareRussian(a, b, CaseRule::Sensitive) < 0;
    });
    EXPECT_EQ(words, kDictionaryOrder);
}

TEST(RussianCollation, EveryPairAgreesWithTheOrderBothWays)
{
    // Every pair i < j is checked in both directions, so the test covers antisymmetry and the full
    // order of the list, not just one sort outcome.
    for (std::size_t i = 0; i < kDictionaryOrder.size(); ++i) {
        const std::string &a = kDictionaryOrder[i];
        EXPECT_EQ(compareRussian(a, a, CaseRule::Sensitive), 0) << a;
        for (std::size_t j = i + 1; j < kDictionaryOrder.size(); ++j) {
            const std::string &b = kDictionaryOrder[j];
            SCOPED_TRACE(a + " | " + b);
            EXPECT_LT(compareRussian(a, b, CaseRule::Sensitive), 0);
            EXPECT_GT(compareRussian(b, a, CaseRule::Sensitive), 0);
            const bool sameLetters = equalIgnoringCase(a, b);
            // Ignoring case, two words compare equal exactly when their lowercase forms match. For
            // example, "Еж" equals "еж", but "ёж" does not, because Ё stays distinct from Е.
            EXPECT_EQ(compareRussian(a, b, CaseRule::Insensitive) == 0, sameLetters);
            EXPECT_EQ(compareRussian(b, a, CaseRule::Insensitive) == 0, sameLetters);
            // Ignoring case never reverses the sensitive order: the earlier word is at most equal
            // to the later one.
            EXPECT_LE(compareRussian(a, b, CaseRule::Insensitive), 0);
        }
    }
}

int byteOrder(const QByteArray &a, const QByteArray &b)
{
    // QByteArray::compare may return any magnitude, so the result is reduced to -1, 0 or 1 to
    // match the reduced compareRussian result.
    const int order = a.compare(b);
    return (order > 0) - (order < 0);
}

// The byte keys an engine without the collation orders by give the same order and the same equal
// texts, under both rules, for the words, texts with trailing blanks and invalid bytes.
TEST(RussianCollation, SortKeysOrderAsTheCollationDoes)
{
    Words texts = kDictionaryOrder;
    // The extra texts add what the word list lacks: trailing blanks, a case variant, invalid
    // UTF-8, a control byte and repeated characters from outside the letters.
    texts.insert(texts.end(), {"еж  ", "ЕЖ", "\xFF", "Ром\xD0", "Ром\xD0\xB0", "\xC0\xAF", "a\x01", "€€", "中中"});
    for (CaseRule rule : {CaseRule::Sensitive, CaseRule::Insensitive}) {
        for (const std::string &a : texts) {
            // a's key is computed once per outer pass. Every pair, a with itself included, must
            // give the same sign from the keys as from compareRussian.
            const QByteArray keyA = russianSortKey(a, rule);
            for (const std::string &b : texts) {
                SCOPED_TRACE(a + " | " + b);
                const int expected = compareRussian(a, b, rule);
                EXPECT_EQ(byteOrder(keyA, russianSortKey(b, rule)), (expected > 0) - (expected < 0));
            }
        }
    }
}

TEST(RussianCollation, IgnoringCaseJoinsExactlyTheUpperAndLowerPairs)
{
    QByteArray allBytes;
    // All 256 bytes, decoded as Windows-1251, give every character of that code page.
    for (int byte = 0; byte < 256; ++byte) {
        allBytes.append(static_cast<char>(byte));
    }
    const QString characters = fromCp1251(allBytes);
    for (qsizetype x = 0; x < characters.size(); ++x) {
        const std::string first = QString(characters[x]).toStdString();
        for (qsizetype y = x + 1; y < characters.size(); ++y) {
            const std::string second = QString(characters[y]).toStdString();
            SCOPED_TRACE(first + " | " + second);
            const bool pair = characters[x].toLower() == characters[y].toLower();
            EXPECT_EQ(compareRussian(first, second, CaseRule::Insensitive) == 0, pair);
            // Under the sensitive rule, no two different characters of the code page compare
            // equal.
            EXPECT_NE(compareRussian(first, second, CaseRule::Sensitive), 0);
        }
    }
    // In each pair the small letter comes first, and it must sort before its capital, matching
    // "ab" before "aB" in the word list.
    for (const char *pair : {"ёЁ", "їЇ", "ўЎ", "ґҐ", "џЏ", "яЯ", "zZ"}) {
        const QString letters = QString::fromUtf8(pair);
        const std::string small = QString(letters[0]).toStdString();
        const std::string capital = QString(letters[1]).toStdString();
        EXPECT_EQ(compareRussian(small, capital, CaseRule::Insensitive), 0) << pair;
        EXPECT_LT(compareRussian(small, capital, CaseRule::Sensitive), 0) << pair;
    }
}

TEST(RussianCollation, TrailingBlanksCarryNoMeaning)
{
    for (CaseRule rule : {CaseRule::Sensitive, CaseRule::Insensitive}) {
        // Only trailing blanks are dropped, so "   " equals "". Leading and inner blanks still
        // count, and a blank sorts before any letter.
        EXPECT_EQ(compareRussian("Ромашка   ", "Ромашка", rule), 0);
        EXPECT_EQ(compareRussian("   ", "", rule), 0);
        EXPECT_GT(compareRussian("Ромашка", " Ромашка", rule), 0);
        EXPECT_LT(compareRussian("Ром ашка", "Ромашка", rule), 0);
    }
}

TEST(RussianCollation, ReadsEveryInvalidByteAsOneReplacementCharacter)
{
    struct Case { std::string bytes; std::string readsAs; };
    const std::string replacement = "\uFFFD";
    const Case cases[] = {
        {"\xFF", replacement},
        {"\x80", replacement},                                          // a lone continuation byte
        {"\xD0", replacement},                                          // cut short at the end
        {"\xD0\xD0\xB0", replacement + "а"},                            // cut short by a new character
        {"\xC0\xAF", replacement + replacement},                        // overlong "/"
        {"\xED\xA0\x80", replacement + replacement + replacement},      // a surrogate
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement}, // past U+10FFFF
        {"Ром\xE4\xB8", "Ром" + replacement + replacement},
    };
    // Equality under the sensitive rule shows each invalid text is read exactly as the listed
    // replacement characters.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.readsAs);
        EXPECT_EQ(compareRussian(c.bytes, c.readsAs, CaseRule::Sensitive), 0);
    }
    // Characters outside the code page order by code point. U+FFFD therefore sorts after Я and
    // falls between 中 (U+4E2D) and 😀 (U+1F600).
    EXPECT_GT(compareRussian("\xFF", "Я", CaseRule::Sensitive), 0);
    EXPECT_GT(compareRussian("Ром\xD0", "Ром\xD0\xB0", CaseRule::Sensitive), 0); // U+FFFD after "а"
    EXPECT_LT(compareRussian("Ром\xD0\xB0", "Ром\xD0", CaseRule::Sensitive), 0);
    EXPECT_LT(compareRussian("中", "\xFF", CaseRule::Sensitive), 0);
    EXPECT_GT(compareRussian("😀", "\xFF", CaseRule::Sensitive), 0);
}

class RussianCollationInSqlite : public ::testing::Test {
protected:
    // Collations belong to a connection, so each fresh in-memory database registers them before
    // any statement names RU or RU_NOCASE.
    RussianCollationInSqlite() { registerRussianCollations(mDb.getHandle()); }

    void insert(const std::string &name)
    {
        SQLite::Statement insert(mDb, "INSERT INTO firms(name) VALUES (?)");
        insert.bind(1, name);
        insert.exec();
    }

    Words select(const std::string &sql)
    {
        Words names;
        SQLite::Statement query(mDb, sql);
        while (query.executeStep()) {
            names.push_back(query.getColumn(0).getString());
        }
        return names;
    }

    // An in-memory database keeps every test separate and leaves no file behind.
    SQLite::Database mDb{":memory:", SQLite::OPEN_READWRITE};
};

TEST_F(RussianCollationInSqlite, UniqueNoCaseIndexRefusesTheSameNameInOtherCase)
{
    mDb.exec("CREATE TABLE firms(name TEXT)");
    // With RU_NOCASE on a unique index, names that are equal under the insensitive rule collide.
    mDb.exec("CREATE UNIQUE INDEX firms_name ON firms(name COLLATE RU_NOCASE)");
    insert("ооо ромашка");
    insert("OOO Ромашка"); // Latin O: another name
    insert("Елка");
    insert("Ёлка");
    // Each refused name matches a stored one except for case or trailing blanks. "ёЛКА" collides
    // with "Ёлка", not with "Елка".
    for (const std::string refused : {"ООО Ромашка", "ООО РОМАШКА  ", "ёЛКА"}) {
        SCOPED_TRACE(refused);
        try {
            insert(refused);
            ADD_FAILURE() << "accepted";
        } catch (const SQLite::Exception &e) {
            // The extended code ties the failure to the unique constraint rather than to some
            // other error.
            EXPECT_EQ(e.getExtendedErrorCode(), SQLITE_CONSTRAINT_UNIQUE);
        }
    }
    // Only the four accepted names remain, in the order they were inserted.
    EXPECT_EQ(select("SELECT name FROM firms ORDER BY rowid"), (Words{"ооо ромашка", "OOO Ромашка", "Елка", "Ёлка"}));
}

TEST_F(RussianCollationInSqlite, OrderByFollowsTheDictionaryOrder)
{
    mDb.exec("CREATE TABLE firms(name TEXT)");
    for (const auto &name : shuffled(kDictionaryOrder)) {
        insert(name);
    }
    // SQLite's ORDER BY with RU must return the same sequence that compareRussian defines.
    EXPECT_EQ(select("SELECT name FROM firms ORDER BY name COLLATE RU"), kDictionaryOrder);
    mDb.exec("CREATE INDEX firms_name ON firms(name COLLATE RU)");
    // The half-open range from "Ром" up to "Рон" selects exactly the words that begin with "Ром",
    // in collation order, now read through the RU index.
    EXPECT_EQ(select("SELECT name FROM firms WHERE name >= 'Ром' COLLATE RU AND name < 'Рон' COLLATE RU "
                     "ORDER BY name COLLATE RU"),
              (Words{"Ром", "Ромашка", "Ромб"}));
}

} // namespace
} // namespace kovrida
