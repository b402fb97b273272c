#include "shell/FirstStartHint.h"

#include "shell/SettingsVariants.h"
#include "store/BlankText.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

QString firstStartHint(Session &session)
{
    Table setup(session, tableDef("SetUp"));
    Table clients(session, tableDef("Clients"));
    if (!setup.open() || !clients.open() || !loadCurrentVariant(setup))
        return {};
    clients.clear();
    clients.record().setInteger(CLI::NOMER, setup.record().integer(SET::PAY_OUT_DEFAULT));
    if (!clients.get(clients.key("BY_NUMBER")) || trimBlanks(clients.record().text(CLI::PAY_1)) != kStarterEnterpriseName)
        return {};
    return QStringLiteral("Введите реквизиты своего предприятия: Файл → Настройки программы, кнопка «Предприятие» (F4).");
}

} // namespace kovrida
