#pragma once

#include "store/Dates.h"
#include "store/StoreError.h"

namespace kovrida {

class Session;

enum class NewBaseOutcome {
    Created,     // the starter records were added
    NotEmpty,    // one of the tables already held records: nothing was added
    Failed,      // a table could not be opened or written: nothing was added
};

struct NewBaseResult {
    NewBaseOutcome outcome;
    StoreError error; // for Failed: the add that failed (a table that cannot be opened was told to
                      // the session's handlers as it was met, and leaves it empty)
};

// Fills an empty database with the starter records of the first start: the current settings variant
// "Текущая настройка", three counterparty kinds, three counterparties (the first the user's own
// enterprise), three projects opened on `workingDay`, three payment kinds and four purpose
// templates. Only when SetUp, Plat, Clients, CVid, Vid, Remark and Chem all hold no records; the test
// and the adds are one transaction, so two workstations starting together fill the base once.
NewBaseResult CreateNewBase(Session &session, DayNumber workingDay);

} // namespace kovrida
