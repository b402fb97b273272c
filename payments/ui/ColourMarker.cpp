/*
 * Turns a colour marker number into a colour from a fixed table of seventeen entries, with marker
 * 1 taking the first entry.
 */
#include "payments/ui/ColourMarker.h"

#include <array>

namespace kovrida {

namespace {

const std::array<QColor, 17> kPalette = {
    QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0), QColor(255, 128, 0),
    QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 128),
    QColor(192, 192, 192), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0), QColor(0, 0, 255),
    QColor(255, 0, 255),   QColor(0, 255, 255), QColor(255, 255, 255),
};

} // namespace

QColor markerColour(int marker)
{
    // Zero and negative markers mean no marker and give a default-constructed, invalid QColor.
    if (marker <= 0)
        return {};
    // Marker 1 becomes index 0. Marker 18 gives index 17, which is past the table, so it falls
    // back to the last entry, as every larger marker does.
    const auto index = static_cast<std::size_t>(marker - 1);
    return index < kPalette.size() ? kPalette[index] : kPalette.back();
}

} // namespace kovrida
