#include "payments/ui/NewOrder.h"

#include "store/Record.h"
#include "store/Table.h"

namespace kovrida {

bool numberNewOrder(Table &plat, DayNumber workingDate, const Record *copyOf)
{
    plat.prime();
    Record &order = plat.record();
    if (copyOf) {
        order = *copyOf;
        order.setInteger("NUMBER", 0);
        order.setInteger("NOMER", 0);
    }
    order.setInteger("YEAR", dateFromDayNumber(workingDate).year());
    order.setInteger("D_BANK", kNoDate);
    if (!plat.addNumbered())
        return false;
    if (!copyOf)
        order.setInteger("YEAR", 0);
    return true;
}

} // namespace kovrida
