#include "output/UserPreferences.h"

#include <QSettings>

namespace kovrida {

std::unique_ptr<QSettings> openUserPreferences()
{
    return std::make_unique<QSettings>(QStringLiteral("Veltrano"), QStringLiteral("Kovrida"));
}

} // namespace kovrida
