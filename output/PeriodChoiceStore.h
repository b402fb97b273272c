#pragma once

#include "output/PeriodChoice.h"

class QSettings;

namespace kovrida {

// The last choice of the period dialog, kept in the user's preferences as the values
// "AskPeriod1_KVRD" (kind), "AskPeriod2_KVRD" (month), "AskPeriod3_KVRD" (quarter) and
// "AskPeriod4_KVRD" (year).

// The stored choice as it is: a missing or unreadable value reads as 0, so the kind may be out of
// range (see openingChoice).
PeriodChoice loadPeriodChoice(const QSettings &preferences);

void savePeriodChoice(QSettings &preferences, const PeriodChoice &choice);

} // namespace kovrida
