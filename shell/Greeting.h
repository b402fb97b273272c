#pragma once

#include <QString>

class QSettings;

namespace kovrida {

// The caption of the greeting at start-up, by the hour of the clock (0..23).
QString greetingCaption(int hour);

// How long the greeting stays open.
inline constexpr int kGreetingMilliseconds = 7000;

// Counts a start whose greeting closed by itself (timer or focus lost) in the preference
// "_FlagUpdate_" and says whether this start should check for updates: every twelfth one does.
bool countStartForUpdateCheck(QSettings &preferences);

} // namespace kovrida
