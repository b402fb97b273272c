#include "shell/MailSender.h"

#include "shell/SettingsVariants.h"
#include "store/Fields.h"
#include "store/Record.h"

namespace kovrida {

QString initialMailSender(const QString &savedSender, Session &session)
{
    if (!savedSender.trimmed().isEmpty())
        return savedSender.trimmed();
    const std::optional<Record> enterprise = currentEnterprise(session);
    const QString mail = enterprise ? enterprise->text(CLI::EMAIL).trimmed() : QString();
    return mail.isEmpty() ? kSenderPlaceholder : mail;
}

} // namespace kovrida
