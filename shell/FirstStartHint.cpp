#include "shell/FirstStartHint.h"

#include "shell/SettingsVariants.h"
#include "store/BlankText.h"
#include "store/Fields.h"
#include "store/Record.h"

namespace kovrida {

QString firstStartHint(Session &session)
{
    const std::optional<Record> enterprise = currentEnterprise(session);
    if (!enterprise || trimBlanks(enterprise->text(CLI::PAY_1)) != kStarterEnterpriseName)
        return {};
    return QStringLiteral("Введите реквизиты своего предприятия: Файл → Настройки программы, кнопка «Предприятие» (F4).");
}

} // namespace kovrida
