#pragma once

#include "payments/ExpandPurpose.h"
#include "store/Decimal.h"
#include "store/Field.h"

namespace kovrida {

class Record;
class Session;

// A percent a settings variant keeps (a REAL field), rounded to two places; 0 when it is no number.
Decimal variantPercent(const Record &variant, Field field);

// The taxes the purpose templates compute, as a settings variant (a SetUp record) names them.
PurposeTaxes purposeTaxesOf(const Record &variant);

// The taxes of the current settings variant; none (blank names, zero rates) when there is no variant or
// SetUp cannot be read (the store has said why).
PurposeTaxes currentPurposeTaxes(Session &session);

} // namespace kovrida
