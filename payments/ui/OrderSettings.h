#pragma once

#include "output/DateDialogContext.h"
#include "payments/ExpandPurpose.h"
#include "payments/PaymentOrderDefaults.h"

namespace kovrida {

class Session;

// What the windows of payment orders take from the current settings variant.
struct OrderSettings {
    PaymentOrderDefaults defaults;
    PurposeTaxes taxes;          // the taxes of purpose templates
    bool checkBank = false;      // SET:CHECKBANK: a reused number is asked about before the bank mark
    bool listOpensAtEnd = false; // SET:DOWN: the order list opens on its last order
    DateDialogContext dates;     // the working date and the date picker the variant asks for
};

// Reads the current settings variant on `session`; without one (or when SetUp cannot be opened,
// which the store has told the user) the settings are empty. `workingDate` is "today".
OrderSettings loadOrderSettings(Session &session, DayNumber workingDate);

} // namespace kovrida
