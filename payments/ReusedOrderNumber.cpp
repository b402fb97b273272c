#include "payments/ReusedOrderNumber.h"

#include "store/Dates.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

std::optional<QDate> reusedNumberDate(Session &session, const Record &order)
{
    Table plat(session, tableDef("Plat"));
    if (!plat.open())
        return std::nullopt;
    return reusedNumberDate(plat, order);
}

std::optional<QDate> reusedNumberDate(Table &plat, const Record &order)
{
    const auto year = order.integer(PLA::YEAR);
    const auto number = order.integer(PLA::NOMER);
    plat.clear();
    plat.record().setInteger(PLA::YEAR, year);
    plat.record().setInteger(PLA::NOMER, number);
    plat.setAt(plat.key("KEY_3"));
    while (plat.next() && plat.record().integer(PLA::YEAR) == year && plat.record().integer(PLA::NOMER) == number) {
        if (plat.record().integer(PLA::NUMBER) != order.integer(PLA::NUMBER))
            return dateFromDayNumber(static_cast<DayNumber>(plat.record().integer(PLA::DATEX)));
    }
    return std::nullopt;
}

} // namespace kovrida
