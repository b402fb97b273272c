/*
 * Checks Decimal, a count of units with a number of decimal places. parse accepts a point or a
 * comma and surrounding spaces, and pads to the given places. Values compare by amount across
 * different places.
 */
#include "store/Decimal.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

TEST(Decimal, ParsesAndPrintsAmounts)
{
    struct Case { const char *text; int places; std::optional<std::string> printed; };
    const Case cases[] = {
        {"1234.56", 2, "1234.56"}, {"1234,5", 2, "1234.50"}, {"-0.07", 2, "-0.07"}, {"7", 2, "7.00"},
        {" 12.30 ", 2, "12.30"}, {"0", 3, "0.000"}, {"1.234", 2, std::nullopt}, {"", 2, std::nullopt},
        {"1.2.3", 2, std::nullopt}, {"12a", 2, std::nullopt}, {"-", 2, std::nullopt},
        {"99999999999999999999", 2, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        auto value = Decimal::parse(c.text, c.places);
        ASSERT_EQ(value.has_value(), c.printed.has_value());
        if (value) {
            EXPECT_EQ(value->toString(), *c.printed);
        }
    }
}

TEST(Decimal, ComparesAcrossPlacesAndCountsDigits)
{
    EXPECT_EQ(Decimal(150, 2), Decimal(1500, 3));
    EXPECT_LT(Decimal(-1, 2), Decimal(0, 0));
    EXPECT_EQ(Decimal(123456789012345, 2).digits(), 15);
    EXPECT_EQ(Decimal(0, 2).digits(), 1);
    // 155 at two places is 1.55; one place would lose the 5, so no value. 1.50 becomes 15 units.
    EXPECT_FALSE(Decimal(155, 2).withPlaces(1).has_value());
    EXPECT_EQ(Decimal(150, 2).withPlaces(1)->units(), 15);
}

} // namespace
} // namespace kovrida
