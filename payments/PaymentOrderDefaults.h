#pragma once

#include "store/Decimal.h"

#include <cstdint>

namespace kovrida {

// What a new payment order takes from the current settings variant (SetUp), and what the form of an
// order reads from it besides.
struct PaymentOrderDefaults {
    std::int64_t payer = 0;          // SET:PAY_OUT_DEFAULT, the paying enterprise
    bool askPayee = false;           // SET:NOCLIENT: a new order starts without a payee
    std::int64_t priority = 0;       // SET:QU
    int dayOffset = 0;               // SET:INCRIMENT_DATE, days added to the working date
    bool setDueDate = false;         // SET:FLAGSROK: the due date starts equal to the date
    std::int64_t paymentKind = 0;    // SET:CHEM_VID
    std::int64_t copies = 0;         // SET:KE
    bool noPaymentKind = false;      // SET:NOPRINTVP
    std::int64_t status = 0;         // SET:STATUS
    std::int64_t project = 0;        // SET:PROJECT
    Decimal vatRate = Decimal(0, 2); // SET:NDS, percent with two decimals (see percentFromReal)
    int amountFormat = 0;            // SET:FORMATS, the house format of amounts in figures
};

} // namespace kovrida
