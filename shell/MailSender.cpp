#include "shell/MailSender.h"

#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

namespace {

QString enterpriseMail(Session &session)
{
    Table setup(session, tableDef("SetUp"));
    Table clients(session, tableDef("Clients"));
    if (!setup.open() || !clients.open() || !loadCurrentVariant(setup))
        return {};
    clients.clear();
    clients.record().setInteger(CLI::NOMER, setup.record().integer(SET::PAY_OUT_DEFAULT));
    if (!clients.get(clients.key("BY_NUMBER")))
        return {};
    return clients.record().text(CLI::EMAIL).trimmed();
}

} // namespace

QString initialMailSender(const QString &savedSender, Session &session)
{
    if (!savedSender.trimmed().isEmpty())
        return savedSender.trimmed();
    const QString mail = enterpriseMail(session);
    return mail.isEmpty() ? kSenderPlaceholder : mail;
}

} // namespace kovrida
