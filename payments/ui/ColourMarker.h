#pragma once

#include <QColor>

namespace kovrida {

// The colour of a colour marker: 1 black, 2 maroon, ... 16 aqua, 17 and above white; an invalid
// colour for 0 (no marker).
QColor markerColour(int marker);

} // namespace kovrida
