#pragma once

#include "store/StoreError.h"

#include <QString>

#include <optional>

class QSettings;

namespace kovrida {

class PasswordKeyring;

// A PostgreSQL server as the window "Источник данных" names it: where, which database, who.
struct ServerAddress {
    static constexpr int kDefaultPort = 5432;

    QString host;
    int port = kDefaultPort;
    QString database;
    QString user;

    // "postgresql://user@host:port/database", never with a password.
    QString url() const;
    // The parts of a URL the window wrote; the default port when it names none.
    static ServerAddress fromUrl(const QString &url);
};

// The server the preferences keep as where the data live ("Источник данных"); empty: the data folder.
QString savedDataServer(QSettings &preferences);

// Keeps `url`, without any password it names, as where the data live; an empty one is the data folder.
void saveDataServer(QSettings &preferences, const QString &url);

// The server the program starts on: the one of `--server` before the one kept in the preferences;
// empty: the data folder.
QString startupServer(const std::optional<QString> &commandLine, QSettings &preferences);

// Puts the password of the server in `keyring`, under the URL without password. False when no
// keyring took it (`keyring` may be nullptr): then it is kept nowhere and ~/.pgpass is the place.
bool keepServerPassword(PasswordKeyring *keyring, const QString &url, const QString &password);

// The password `keyring` keeps for the server when the URL names none; empty when the URL names
// one, the keyring has none or does not answer (then ~/.pgpass serves). `keyring` may be nullptr.
QString keptServerPassword(PasswordKeyring *keyring, const QString &url);

// Connects to the server and leaves at once: ErrorCode::None when it let us in, otherwise why not
// (ServerUnreachable, AuthenticationRefused, DatabaseMissing). Blocks until the server answers.
StoreError checkServerConnection(const QString &url, const QString &password);

} // namespace kovrida
