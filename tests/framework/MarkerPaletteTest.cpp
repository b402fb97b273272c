/*
 * Checks the edges of the marker palette: number 0 gives no colour, 1, 5 and 16 give set colours,
 * and 17 and anything above it, 200 included, give white.
 */
#include "framework/MarkerPalette.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

TEST(MarkerPalette, ZeroHasNoColourAndSeventeenOrMoreIsWhite)
{
    EXPECT_FALSE(markerColour(0).has_value());
    EXPECT_EQ(*markerColour(1), QColor(0, 0, 0));
    EXPECT_EQ(*markerColour(5), QColor(255, 128, 0));
    EXPECT_EQ(*markerColour(16), QColor(0, 255, 255));
    EXPECT_EQ(*markerColour(17), QColor(255, 255, 255));
    EXPECT_EQ(*markerColour(200), QColor(255, 255, 255));
}

} // namespace
} // namespace kovrida
