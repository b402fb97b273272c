#pragma once

#include <QString>

namespace kovrida {

// How a list looks: the grid and selection-bar colours (palette indexes of the colour markers, 0 =
// none / the system's), the row height, the font and its size, and the mouse-wheel sensitivity
// (40 scrolls three rows a notch, 200 one row). Kept per list with its layout.
struct ListAppearance {
    static constexpr int kMinSize = 8;   // smallest row height and font size
    static constexpr int kMaxSize = 40;  // largest row height and font size
    static constexpr int kMinWheel = 1;
    static constexpr int kMaxWheel = 255;
    static constexpr int kFonts = 4;     // 1 Arial, 2 Calibri, 3 Tahoma, 4 Verdana

    bool inForce = false; // false: the program's defaults below are used
    int gridColour = 0;
    int barColour = 0;
    int rowHeight = 10;
    int fontSize = 11;
    int font = 1;
    int wheel = 40;

    bool operator==(const ListAppearance &) const = default;

    // The values a list takes: the defaults when the settings are not in force, and each value out
    // of its range replaced by its default.
    ListAppearance inEffect() const;
    // The same values with those out of range replaced by their defaults, in force or not.
    ListAppearance validated() const;
};

// The name of a font code of ListAppearance (1..kFonts).
QString listFontName(int font);

} // namespace kovrida
