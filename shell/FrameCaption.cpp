#include "shell/FrameCaption.h"

#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

QString frameCaption(Session &session)
{
    QString caption = kProgramName;
    Table setup(session, tableDef("SetUp"));
    Table clients(session, tableDef("Clients"));
    if (!setup.open() || !clients.open() || !loadCurrentVariant(setup))
        return caption;
    clients.clear();
    clients.record().setInteger(CLI::NOMER, setup.record().integer(SET::PAY_OUT_DEFAULT));
    if (clients.record().integer(CLI::NOMER) != 0 && clients.get(clients.key("BY_NUMBER")))
        caption += QStringLiteral(" -> (") + clients.record().text(CLI::PAY_1) + u')';
    return caption;
}

} // namespace kovrida
