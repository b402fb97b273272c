#pragma once

#include <QString>
#include <QStringView>

namespace kovrida {

class Session;

// The name the starter records of the first start give the user's own enterprise, to be replaced
// by its requisites.
inline constexpr QStringView kStarterEnterpriseName = u"Свои реквизиты";

// What the frame's status line says while the current settings variant pays from the starter
// enterprise: where to enter the enterprise's own requisites. Empty once the enterprise has another
// name (or when the settings cannot be read).
QString firstStartHint(Session &session);

} // namespace kovrida
