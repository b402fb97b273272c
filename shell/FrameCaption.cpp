#include "shell/FrameCaption.h"

#include "shell/SettingsVariants.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Session.h"

#include <QUrl>

namespace kovrida {

namespace {

// "host/database" of a server URL, never its user or password.
QString serverPlace(const QString &url)
{
    const QUrl parsed(url);
    const QString host = parsed.host().isEmpty() ? QStringLiteral("localhost") : parsed.host();
    return host + (parsed.port() > 0 ? u':' + QString::number(parsed.port()) : QString()) + parsed.path();
}

} // namespace

QString frameCaption(Session &session)
{
    QString program = kProgramName;
    if (!session.paths().server.isEmpty())
        program += QStringLiteral(" [сервер %1]").arg(serverPlace(session.paths().server));
    const std::optional<Record> enterprise = currentEnterprise(session);
    if (!enterprise)
        return program;
    return program + QStringLiteral(" -> (") + enterprise->text(CLI::PAY_1) + u')';
}

} // namespace kovrida
