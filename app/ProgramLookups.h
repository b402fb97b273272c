#pragma once

#include "framework/ui/WindowContext.h"
#include "payments/ui/PlatLookups.h"

namespace kovrida {

// The lookups of the payment order form over the program's own lists: the counterparty list in its
// payee and enterprise modes, the counterparty card, the budget-code directory and its list, the
// colour markers.
PlatLookups programLookups(WindowContext context);

} // namespace kovrida
