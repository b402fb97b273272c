#include "payments/exchange/OrderLookups.h"

#include "store/Dictionary.h"
#include "store/Fields.h"

namespace kovrida {

OrderLookups::NumberedTable::NumberedTable(Session &session, const char *label, const char *numberKey, Field numberField)
    : table(session, tableDef(label))
    , open(table.open())
    , key(table.key(numberKey))
    , field(numberField)
{
}

bool OrderLookups::NumberedTable::find(std::int64_t number)
{
    if (!open || number == 0)
        return false;
    table.clear();
    table.record().setInteger(field, number);
    return table.get(key);
}

OrderLookups::OrderLookups(Session &session)
    : mClients(session, "Clients", "BY_NUMBER", CLI::NOMER)
    , mProjects(session, "Vid", "BY_NUMBER", VID::NUMBER)
    , mKinds(session, "Chem", "BY_NUMBER", CHE::NUMBER)
    , mTowns(session)
{
}

std::optional<Record> OrderLookups::counterparty(std::int64_t number)
{
    if (!mClients.find(number))
        return std::nullopt;
    return mClients.table.record();
}

QString OrderLookups::projectName(std::int64_t number)
{
    return mProjects.find(number) ? mProjects.table.record().text(VID::NAME) : QString();
}

QString OrderLookups::paymentKindName(std::int64_t number)
{
    return mKinds.find(number) ? mKinds.table.record().text(CHE::NAME) : QString();
}

} // namespace kovrida
