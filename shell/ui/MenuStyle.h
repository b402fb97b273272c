#pragma once

#include "shell/FramePreferences.h"

#include <QString>

namespace kovrida {

// The style sheet that gives the menus the chosen theme and separators; empty for the system's look.
QString menuStyleSheet(const FramePreferences &preferences);

} // namespace kovrida
