/*
 * Checks FormatSum, which writes a money amount in one of eighteen numbered text formats. These
 * formats differ in comma grouping, in the dot, comma, dash, blank or equals sign before the
 * kopecks, and in a trailing equals sign. One table covers every format on one amount, and the
 * other covers whole, tiny, large, negative and over-precise amounts.
 */
#include "payments/FormatSum.h"

#include "tests/payments/Amount.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::amount;

TEST(FormatSum, WritesEveryHouseFormat)
{
    const QString expected[] = {
        u""_s, // no code 0: see below
        u"1,234,567"_s, u"1234567"_s, u"1,234,567="_s, u"1234567-89"_s, u"1,234,567.89"_s, u"1234567.89"_s,
        u"1,234,567.89="_s, u"1234567.89="_s, u"1,234,567=89"_s, u"1234567=89"_s, u"1,234,567 89"_s,
        u"1234567 89"_s, u"1,234,567-89"_s, u"1234567-89"_s, u"1234567-89="_s, u"1234567,89"_s,
        u"1234567,89="_s, u"1234567,89 ="_s,
    };
    for (int code = 1; code <= 18; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(FormatSum(amount("1234567.89"), code), expected[code]);
    }
    // Codes outside 1 to 18 fall back to the text that codes 4 and 14 give for this fractional
    // amount.
    for (int code : {0, 19, 255, -1}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(FormatSum(amount("1234567.89"), code), u"1234567-89"_s);
    }
}

TEST(FormatSum, HandlesWholeSmallLargeAndNegativeAmounts)
{
    struct Case {
        Decimal value;
        int code;
        QString text;
    };
    // Formats 3 and 4 end a whole sum with an equals sign, while format 14 writes its zero
    // kopecks. Three decimal places round to two: 1.005 goes up and 1.004 goes down.
    const Case cases[] = {
        {amount("100.00"), 4, u"100="_s},
        {amount("100.05"), 4, u"100-05"_s},
        {amount("100.00"), 14, u"100-00"_s},
        {amount("0.05"), 5, u"0.05"_s},
        {amount("0.00"), 1, u"0"_s},
        {amount("999.00"), 1, u"999"_s},
        {amount("1000.00"), 3, u"1,000="_s},
        {amount("123456.10"), 13, u"123,456-10"_s},
        {amount("99999999999.99"), 7, u"99,999,999,999.99="_s},
        {amount("-1234.5"), 5, u"-1,234.50"_s},
        {Decimal(1005, 3), 6, u"1.01"_s},
        {Decimal(1004, 3), 6, u"1.00"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toString() + " code " + std::to_string(c.code));
        EXPECT_EQ(FormatSum(c.value, c.code), c.text);
    }
}

} // namespace
} // namespace kovrida
