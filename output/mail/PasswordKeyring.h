#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace kovrida {

// A store of secrets outside the program's files, one password per account name.
class PasswordKeyring {
public:
    virtual ~PasswordKeyring() = default;

    // False when the keyring did not take the password (none answers, the user refused to unlock it).
    virtual bool store(const QString &account, const QString &password) = 0;
    // nullopt when there is none for the account or the keyring does not answer.
    virtual std::optional<QString> read(const QString &account) = 0;
};

// The desktop's keyring through the Secret Service (GNOME Keyring, KWallet), under the program's
// own schema. Calls block until the service answers; with no service on the session bus they fail
// at once.
std::unique_ptr<PasswordKeyring> desktopKeyring();

} // namespace kovrida
