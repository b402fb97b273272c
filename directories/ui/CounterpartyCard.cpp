#include "directories/ui/CounterpartyCard.h"

#include "directories/ui/ClientForm.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

#include <optional>

namespace kovrida {

namespace {

std::optional<Record> counterparty(WindowContext context, std::int64_t number)
{
    Table clients(context.session, tableDef("Clients"));
    if (number == 0 || !clients.open())
        return std::nullopt;
    clients.record().setInteger(CLI::NOMER, number);
    if (!clients.get(clients.key("BY_NUMBER")))
        return std::nullopt;
    return clients.record();
}

void openCard(WindowContext context, FormRequest request, const Record &client, QWidget *parent)
{
    ClientForm card(context, request, parent);
    if (card.start(&client))
        card.exec();
}

} // namespace

void viewCounterpartyCard(WindowContext context, const Record &client, QWidget *parent)
{
    openCard(context, FormRequest::View, client, parent);
}

void changeCounterpartyCard(WindowContext context, const Record &client, QWidget *parent)
{
    openCard(context, FormRequest::Change, client, parent);
}

void viewCounterpartyCard(WindowContext context, std::int64_t number, QWidget *parent)
{
    if (const auto client = counterparty(context, number))
        viewCounterpartyCard(context, *client, parent);
}

QString counterpartyName(WindowContext context, std::int64_t number)
{
    const auto client = counterparty(context, number);
    return client ? client->text(CLI::PAY_1) : QString();
}

} // namespace kovrida
