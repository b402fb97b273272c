#pragma once

#include <QStringView>

namespace kovrida {

class Record;

// The search of the counterparty list: an empty (or blank) search passes every record; otherwise a
// Clients record passes when the clipped search text occurs in the clipped, upper-cased value of
// one of its fourteen searched fields (INN, KPP, name, bank, accounts, bank codes, address, reminder,
// telephones and their notes). The search text is compared as given: the list's entry types it in
// upper case.
bool matchesCounterpartySearch(const Record &counterparty, QStringView search);

} // namespace kovrida
