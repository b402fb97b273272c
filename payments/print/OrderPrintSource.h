#pragma once

#include "payments/ExpandPurpose.h"
#include "payments/PlatPrintCheck.h"
#include "payments/print/OrderFormFill.h"

namespace kovrida {

class OrderLookups;
class Record;

// What the printed order takes from the settings variant.
struct OrderPrintVariant {
    OrderPrintSettings settings;
    PurposeTaxes taxes;           // for the placeholders of the purpose
    bool checkRequisites = false; // SET:CHECKBANK: the check before printing is made
};

// The print's part of a settings variant (a SetUp record).
OrderPrintVariant orderPrintVariantOf(const Record &variant);

// One payment order read for printing: what its form shows, what the check before printing sees and
// how many copies it asks for.
struct OrderToPrint {
    OrderPrintData data;
    PrintCheckOrder check;
    int copies = 1; // PLA:KE, 0 and 1 both one copy
    QString payeeMail; // CLI:EMAIL of the payee
};

// Reads the order `order` (a Plat record) with its payer, payee and payment kind from `lookups`, the
// purpose's placeholders expanded for its amount. A party that is gone prints blank.
OrderToPrint readOrderToPrint(const Record &order, OrderLookups &lookups, const OrderPrintVariant &variant);

} // namespace kovrida
