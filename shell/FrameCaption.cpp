#include "shell/FrameCaption.h"

#include "shell/SettingsVariants.h"
#include "store/Fields.h"
#include "store/Record.h"

namespace kovrida {

QString frameCaption(Session &session)
{
    const std::optional<Record> enterprise = currentEnterprise(session);
    if (!enterprise)
        return kProgramName;
    return kProgramName + QStringLiteral(" -> (") + enterprise->text(CLI::PAY_1) + u')';
}

} // namespace kovrida
