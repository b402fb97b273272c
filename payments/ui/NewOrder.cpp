/*
 * Prepares a new payment order in the table's buffer, as a blank or as a copy of another order,
 * stamps it with the working year and no bank date, and adds it at once.
 */
#include "payments/ui/NewOrder.h"

#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

namespace kovrida {

bool numberNewOrder(Table &plat, DayNumber workingDate, const Record *copyOf)
{
    plat.prime();
    Record &order = plat.record();
    if (copyOf) {
        // The copy's NUMBER and NOMER are zeroed, so the added order does not carry the source
        // order's numbers.
        order = *copyOf;
        order.setInteger(PLA::NUMBER, 0);
        order.setInteger(PLA::NOMER, 0);
    }
    order.setInteger(PLA::YEAR, dateFromDayNumber(workingDate).year());
    order.setInteger(PLA::D_BANK, kNoDate);
    if (!plat.addNumbered())
        return false;
    // Clearing the year after the add changes only the buffer, which the form then fills in
    // itself.
    if (!copyOf)
        order.setInteger(PLA::YEAR, 0);
    return true;
}

} // namespace kovrida
