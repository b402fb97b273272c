#include "payments/ReusedOrderNumber.h"

#include "store/Dates.h"
#include "store/Dictionary.h"
#include "store/Table.h"

namespace kovrida {

std::optional<QDate> reusedNumberDate(Session &session, const Record &order)
{
    Table plat(session, tableDef("Plat"));
    if (!plat.open())
        return std::nullopt;
    const auto year = order.integer("YEAR");
    const auto number = order.integer("NOMER");
    plat.clear();
    plat.record().setInteger("YEAR", year);
    plat.record().setInteger("NOMER", number);
    plat.setAt(plat.key("KEY_3"));
    while (plat.next() && plat.record().integer("YEAR") == year && plat.record().integer("NOMER") == number) {
        if (plat.record().integer("NUMBER") != order.integer("NUMBER"))
            return dateFromDayNumber(static_cast<DayNumber>(plat.record().integer("DATEX")));
    }
    return std::nullopt;
}

} // namespace kovrida
