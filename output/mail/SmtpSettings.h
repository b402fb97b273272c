#pragma once

#include <QString>

class QSettings;

namespace kovrida {

class PasswordKeyring;

enum class SmtpEncryption {
    StartTls, // a plain connection made secure with STARTTLS before logging in (port 587)
    Smtps,    // TLS from the first byte (port 465)
};

// The user's outgoing mail server. The program sends nothing until the server and the account
// are set.
struct SmtpSettings {
    static constexpr int kStartTlsPort = 587;
    static constexpr int kSmtpsPort = 465;

    QString server;
    int port = kStartTlsPort;
    QString account;
    QString password;
    SmtpEncryption encryption = SmtpEncryption::StartTls;
    QString caFile; // certificates to trust besides the system's (a company's own authority); may be empty

    bool isComplete() const { return !server.trimmed().isEmpty() && !account.trimmed().isEmpty() && port > 0; }
    static int defaultPort(SmtpEncryption encryption) { return encryption == SmtpEncryption::Smtps ? kSmtpsPort : kStartTlsPort; }
};

// Where the password was kept.
enum class PasswordPlace {
    Keyring,     // the desktop's keyring
    Preferences, // the user's preferences, readable by anyone who can read them (no keyring answered)
};

// Reads the settings from the group "Mail" of the user's preferences; the password from `keyring`
// when it was kept there (`keyring` may be nullptr: then only a password kept in the preferences
// is found).
SmtpSettings loadSmtpSettings(QSettings &preferences, PasswordKeyring *keyring);

// Writes the settings to the user's preferences and the password to `keyring` when one answers (a
// copy left in the preferences by an earlier save goes), otherwise to the preferences. Returns
// where the password went.
PasswordPlace saveSmtpSettings(QSettings &preferences, const SmtpSettings &settings, PasswordKeyring *keyring);

} // namespace kovrida
