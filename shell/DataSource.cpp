#include "shell/DataSource.h"

#include "output/mail/PasswordKeyring.h"
#include "store/ServerConnection.h"

#include <QSettings>
#include <QUrl>

#include <chrono>

namespace kovrida {

namespace {

const QString kGroup = QStringLiteral("DataSource");
const QString kServer = QStringLiteral("Server");
const QString kScheme = QStringLiteral("postgresql");

// The check runs no statement of its own: the lock wait it gives the connection does not matter.
constexpr std::chrono::milliseconds kCheckLockWait{0};

bool namesPassword(const QString &url)
{
    return serverConnectionOptions(url).contains("password");
}

} // namespace

QString ServerAddress::url() const
{
    QUrl url;
    url.setScheme(kScheme);
    url.setUserName(user.trimmed());
    url.setHost(host.trimmed());
    url.setPort(port);
    url.setPath(u'/' + database.trimmed());
    return url.toString();
}

ServerAddress ServerAddress::fromUrl(const QString &url)
{
    const QUrl parsed(url);
    ServerAddress address;
    address.host = parsed.host();
    address.port = parsed.port(kDefaultPort);
    address.database = parsed.path().mid(1);
    address.user = parsed.userName();
    return address;
}

QString savedDataServer(QSettings &preferences)
{
    return preferences.value(kGroup + u'/' + kServer).toString();
}

void saveDataServer(QSettings &preferences, const QString &url)
{
    if (url.trimmed().isEmpty())
        preferences.remove(kGroup + u'/' + kServer);
    else
        preferences.setValue(kGroup + u'/' + kServer, serverUrlWithoutPassword(url.trimmed()));
}

QString startupServer(const std::optional<QString> &commandLine, QSettings &preferences)
{
    return commandLine && !commandLine->isEmpty() ? *commandLine : savedDataServer(preferences);
}

bool keepServerPassword(PasswordKeyring *keyring, const QString &url, const QString &password)
{
    return keyring && keyring->store(serverUrlWithoutPassword(url), password);
}

QString keptServerPassword(PasswordKeyring *keyring, const QString &url)
{
    if (!keyring || url.isEmpty() || namesPassword(url))
        return {};
    return keyring->read(serverUrlWithoutPassword(url)).value_or(QString());
}

StoreError checkServerConnection(const QString &url, const QString &password)
{
    StoreError error;
    ServerConnection::open(url, password, kCheckLockWait, error);
    return error;
}

} // namespace kovrida
