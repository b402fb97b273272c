/*
 * Keeps a list's appearance values inside their allowed ranges, replacing each stray value with
 * the default of a freshly built ListAppearance. Also gives the names of the font codes.
 */
#include "framework/ListAppearance.h"

#include "framework/MarkerPalette.h"

#include <array>

namespace kovrida {

namespace {

int inRange(int value, int low, int high, int fallback)
{
    return value >= low && value <= high ? value : fallback;
}

} // namespace

ListAppearance ListAppearance::validated() const
{
    const ListAppearance defaults;
    ListAppearance checked = *this;
    // Colours take 0..kMarkerColours, where 0 means none; 18 or -1 fall back to the default 0.
    checked.gridColour = inRange(gridColour, 0, kMarkerColours, defaults.gridColour);
    checked.barColour = inRange(barColour, 0, kMarkerColours, defaults.barColour);
    checked.rowHeight = inRange(rowHeight, kMinSize, kMaxSize, defaults.rowHeight);
    checked.fontSize = inRange(fontSize, kMinSize, kMaxSize, defaults.fontSize);
    checked.font = inRange(font, 1, kFonts, defaults.font);
    checked.wheel = inRange(wheel, kMinWheel, kMaxWheel, defaults.wheel);
    return checked;
}

ListAppearance ListAppearance::inEffect() const
{
    // When the settings are not in force, even valid stored values are ignored.
    return inForce ? validated() : ListAppearance{};
}

QString listFontName(int font)
{
    static const std::array<QString, ListAppearance::kFonts> names{
        QStringLiteral("Arial"), QStringLiteral("Calibri"), QStringLiteral("Tahoma"), QStringLiteral("Verdana")};
    // A code outside 1..kFonts is read as 1, so 0 or 9 give Arial; at() cannot go out of range
    // because the index is the checked code less one.
    return names.at(static_cast<std::size_t>(inRange(font, 1, ListAppearance::kFonts, 1) - 1));
}

} // namespace kovrida
