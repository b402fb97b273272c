#include "store/KeyOrder.h"

#include "store/Dictionary.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

// A table whose keys show every way a component compares: text with and without letter case,
// numbers up and down.
const TableDef kSample{
    "Sample", "SAM", "Sample1", DataFile::Memory, 0,
    {{"NAME", FieldType::String, 20}, {"TITLE", FieldType::String, 20}, {"RANK", FieldType::Long}},
    {
        {"BY_NAME", "", {{"NAME"}}, NoCase, -1},
        {"BY_TITLE", "", {{"TITLE"}, {"RANK"}}, 0, -1},
        {"BY_RANK", "", {{"RANK", true}, {"NAME"}}, 0, -1},
        {"BY_ID", "", {{"RANK"}}, Unique, -1},
    },
};

Record sample(const QString &name, const QString &title, std::int64_t rank)
{
    Record record(kSample);
    record.setText(record.fieldNamed("NAME"), name);
    record.setText(record.fieldNamed("TITLE"), title);
    record.setInteger(record.fieldNamed("RANK"), rank);
    return record;
}

TEST(KeyOrder, ComparesAsTheStoreOrders)
{
    const KeyOrder byName(kSample, 0), byTitle(kSample, 1), byRank(kSample, 2);
    const Record lower = sample(u"ромашка"_s, u"ромашка"_s, 1);
    const Record upper = sample(u"РОМАШКА"_s, u"РОМАШКА"_s, 2);
    const Record later = sample(u"Яблоко"_s, u"Ёлка"_s, 2);
    EXPECT_EQ(byName.compare(lower, upper), 0);      // the key ignores letter case
    EXPECT_LT(byName.compare(upper, later), 0);
    EXPECT_LT(byTitle.compare(lower, upper), 0);     // small before capital where case counts
    EXPECT_EQ(byTitle.compare(lower, upper, 0), 0);  // no components compared
    EXPECT_GT(byRank.compare(lower, upper), 0);      // a descending component turns the order round
    EXPECT_LT(byRank.compare(upper, later), 0);      // then the name, ascending
}

TEST(KeyOrder, OutermostValuesEncloseEveryRecord)
{
    const KeyOrder byRank(kSample, 2);
    const Record any = sample(u"Яяя"_s, u""_s, -5);
    Record before(kSample), after(kSample);
    byRank.setOutermost(before, 0, false);
    byRank.setOutermost(after, 0, true);
    EXPECT_LT(byRank.compare(before, any), 0);
    EXPECT_GT(byRank.compare(after, any), 0);

    Record group = sample(u""_s, u""_s, 7); // within rank 7: from the first name to the last
    byRank.setOutermost(group, 1, false);
    EXPECT_LE(byRank.compare(group, sample(u""_s, u""_s, 7)), 0);
    EXPECT_LT(byRank.compare(group, sample(u"!"_s, u""_s, 7)), 0);
    byRank.setOutermost(group, 1, true);
    EXPECT_GT(byRank.compare(group, sample(u"яяяяя"_s, u""_s, 7)), 0);
    EXPECT_LT(byRank.compare(group, sample(u""_s, u""_s, 6)), 0);
}

TEST(KeyOrder, FindsTheLocatorComponentAndTheIdentityKey)
{
    EXPECT_EQ(KeyOrder(kSample, 1).firstTextComponent(), 0);
    EXPECT_EQ(KeyOrder(kSample, 2).firstTextComponent(), 1);
    EXPECT_EQ(KeyOrder(kSample, 3).firstTextComponent(), -1);
    EXPECT_EQ(KeyOrder::identityKey(kSample), 3);
    EXPECT_EQ(KeyOrder::identityKey(tableDef("Clients")), tableDef("Clients").keyIndex("BY_NUMBER"));
    EXPECT_EQ(KeyOrder::identityKey(*findTable("Save")), -1);
}

} // namespace
} // namespace kovrida
