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

const Record *OrderLookups::NumberedTable::find(std::int64_t number)
{
    if (!open || number == 0)
        return nullptr;
    auto known = read.find(number);
    if (known == read.end()) {
        table.clear();
        table.record().setInteger(field, number);
        known = read.emplace(number, table.get(key) ? std::optional<Record>(table.record()) : std::nullopt).first;
    }
    return known->second ? &*known->second : nullptr;
}

OrderLookups::OrderLookups(Session &session)
    : mClients(session, "Clients", "BY_NUMBER", CLI::NOMER)
    , mProjects(session, "Vid", "BY_NUMBER", VID::NUMBER)
    , mKinds(session, "Chem", "BY_NUMBER", CHE::NUMBER)
    , mTowns(session)
{
}

void OrderLookups::forget()
{
    for (NumberedTable *table : {&mClients, &mProjects, &mKinds})
        table->read.clear();
}

const Record *OrderLookups::counterparty(std::int64_t number)
{
    return mClients.find(number);
}

QString OrderLookups::projectName(std::int64_t number)
{
    const Record *project = mProjects.find(number);
    return project ? project->text(VID::NAME) : QString();
}

QString OrderLookups::paymentKindName(std::int64_t number)
{
    const Record *kind = mKinds.find(number);
    return kind ? kind->text(CHE::NAME) : QString();
}

} // namespace kovrida
