/*
 * Lists the counterparties marked CLI:HOME = 1. It positions on the BY_HOME key at HOME = 1 and
 * walks forward until a record's HOME differs. A table that cannot be opened gives an empty list.
 */
#include "payments/register/OwnEnterprises.h"

#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

std::vector<OwnEnterprise> ownEnterprises(Session &session)
{
    std::vector<OwnEnterprise> found;
    Table clients(session, tableDef("Clients"));
    if (!clients.open())
        return found;
    clients.clear();
    clients.record().setInteger(CLI::HOME, 1);
    clients.setAt(clients.key("BY_HOME"));
    while (clients.next() && clients.record().integer(CLI::HOME) == 1) {
        const Record &client = clients.record();
        found.push_back({client.integer(CLI::NOMER), client.text(CLI::PAY_1), client.text(CLI::BANK1)});
    }
    return found;
}

} // namespace kovrida
