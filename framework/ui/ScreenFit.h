#pragma once

class QWidget;

namespace kovrida {

// Gives a window the size it asks for, bounded by the free area of its screen less the room its
// frame takes, so no part of it (its buttons above all) lies off the screen. For windows whose
// contents scroll (a ScrollingBody) or shrink; the window keeps the size until the user changes it.
void fitOnScreen(QWidget &window);

} // namespace kovrida
