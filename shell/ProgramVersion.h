#pragma once

#include "store/Dates.h"

#include <QDate>

namespace kovrida {

// The date of this version of the program: written into export packages, compared by the update check.
inline DayNumber programVersionDate()
{
    return dayNumberFromDate(QDate(2026, 12, 12));
}

} // namespace kovrida
