#pragma once

#include "output/DateDialogContext.h"

namespace kovrida {

class Session;

// What the date dialogs take from the working date and the current settings variant: today, the
// start of the default list period, the kind of date picker.
DateDialogContext currentDateDialogContext(Session &session);

} // namespace kovrida
