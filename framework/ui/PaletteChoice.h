#pragma once

#include <QIcon>

#include <optional>

class QComboBox;
class QPoint;
class QWidget;

namespace kovrida {

// A sample of a palette colour: the colour in a grey frame.
QIcon paletteSwatch(const QColor &colour);

// A choice of the palette colours 1..kMarkerColours, item 0 being `none`; the item's index is the
// colour's.
QComboBox *paletteBox(const QString &none, const QString &name, QWidget *parent);

// Asks for a palette colour in a menu at `at` (global), `none` first: the colour's index (0 for
// `none`), or nothing when the menu was left.
std::optional<int> askPaletteColour(const QString &none, int current, const QPoint &at, QWidget *parent);

} // namespace kovrida
