#pragma once

#include <QColor>

#include <cstdint>
#include <optional>

namespace kovrida {

// Colour markers of payment orders and counterparties: 0 is no marker, 1..16 the sixteen colours of
// the palette, 17 (and anything above) white. The markers one can choose are 1..kMarkerColours; the
// order form clears a higher one.
constexpr int kMarkerColours = 17;

// The colour a marker is drawn in; nothing for 0 (and for a negative value, which no marker has).
std::optional<QColor> markerColour(std::int64_t marker);

} // namespace kovrida
