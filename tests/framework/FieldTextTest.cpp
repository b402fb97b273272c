#include "framework/FieldText.h"

#include "store/Dates.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

const DisplayPicture kAmount(u"n-17.2b");
const DisplayPicture kDate(u"@d6.b");
const DisplayPicture kWhole(u"n_6");

TEST(FieldText, ShowsFieldsThroughPictures)
{
    Record order(tableDef("Plat"));
    order.setDecimal(PLA::S1, money(150000));
    order.setInteger(PLA::DATEX, dayNumberFromDate(QDate(2024, 3, 5)));
    order.setInteger(PLA::NOMER, 17);
    EXPECT_EQ(formatField(order, order.field(PLA::S1), kAmount), u"         1,500.00"_s);
    EXPECT_EQ(formatField(order, order.field(PLA::DATEX), kDate), u"05.03.2024"_s);
    EXPECT_EQ(formatField(order, order.field(PLA::NOMER), kWhole), u"    17"_s);
    EXPECT_EQ(formatField(order, order.field(PLA::REMARK_1), DisplayPicture(u"s5")), u""_s);
}

TEST(FieldText, PutsTypedTextIntoFieldsOfEveryKind)
{
    Record order(tableDef("Plat"));
    EXPECT_TRUE(setFieldText(order, order.field(PLA::S1), kAmount, u"1,234.5"_s));
    EXPECT_EQ(order.decimal(PLA::S1), money(123450));
    EXPECT_TRUE(setFieldText(order, order.field(PLA::DATEX), kDate, u"05.03.2024"_s));
    EXPECT_EQ(order.integer(PLA::DATEX), dayNumberFromDate(QDate(2024, 3, 5)));
    EXPECT_TRUE(setFieldText(order, order.field(PLA::NOMER), kWhole, u" 42 "_s));
    EXPECT_EQ(order.integer(PLA::NOMER), 42);
    EXPECT_TRUE(setFieldText(order, order.field(PLA::ERASE_2), DisplayPicture(u"@s10"), u"0"_s));
    EXPECT_EQ(order.text(PLA::ERASE_2), u"0"_s);
}

TEST(FieldText, LeavesTheFieldWhenTheValueDoesNotGoIn)
{
    Record order(tableDef("Plat"));
    order.setInteger(PLA::NOMER, 5);
    order.setDecimal(PLA::S1, money(100));
    struct Case { Field field; const char *picture; QString typed; };
    const Case cases[] = {
        {PLA::NOMER, "n_8.1", u"1.5"_s},      // a fraction into a whole number
        {PLA::S1, "n_12.3", u"1.005"_s},      // three decimals into two: never rounded on the way in
        {PLA::NOMER, "@d6.", u"31.02.2024"_s}, // no such date
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field.name);
        EXPECT_FALSE(setFieldText(order, order.field(c.field), DisplayPicture(QString::fromUtf8(c.picture)), c.typed));
    }
    EXPECT_EQ(order.integer(PLA::NOMER), 5);
    EXPECT_EQ(order.decimal(PLA::S1), money(100));
}

} // namespace
} // namespace kovrida
