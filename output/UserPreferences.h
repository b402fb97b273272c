#pragma once

#include <memory>

class QSettings;

namespace kovrida {

// The current user's preferences of the program: organisation "Veltrano", application "Kovrida"
// (on Windows the registry key SOFTWARE\Veltrano\Kovrida of the current user). The caller owns
// the returned object; values it sets are written when it goes.
std::unique_ptr<QSettings> openUserPreferences();

} // namespace kovrida
