#include "payments/CounterpartyKinds.h"

#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

std::vector<NumberedName> counterpartyKinds(Session &session)
{
    std::vector<NumberedName> kinds;
    Table table(session, tableDef("CVid"));
    if (!table.open())
        return kinds;
    table.set(table.key("BY_NAME"));
    while (table.next())
        kinds.push_back({table.record().integer(CVI::NUMBER), table.record().text(CVI::NAME)});
    return kinds;
}

} // namespace kovrida
