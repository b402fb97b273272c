#include "framework/MarkerPalette.h"

#include <array>

namespace kovrida {

namespace {

constexpr std::array<QRgb, kMarkerColours> kPalette{
    qRgb(0, 0, 0),       // black
    qRgb(128, 0, 0),     // maroon
    qRgb(0, 128, 0),     // green
    qRgb(128, 128, 0),   // olive
    qRgb(255, 128, 0),   // orange
    qRgb(0, 0, 128),     // navy
    qRgb(128, 0, 128),   // purple
    qRgb(0, 128, 128),   // teal
    qRgb(128, 128, 128), // grey
    qRgb(192, 192, 192), // silver
    qRgb(255, 0, 0),     // red
    qRgb(0, 255, 0),     // lime
    qRgb(255, 255, 0),   // yellow
    qRgb(0, 0, 255),     // blue
    qRgb(255, 0, 255),   // fuchsia
    qRgb(0, 255, 255),   // aqua
    qRgb(255, 255, 255), // white
};

} // namespace

std::optional<QColor> markerColour(std::int64_t marker)
{
    if (marker <= 0)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(std::min<std::int64_t>(marker, kMarkerColours) - 1);
    return QColor::fromRgb(kPalette[index]);
}

} // namespace kovrida
