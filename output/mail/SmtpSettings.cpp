#include "output/mail/SmtpSettings.h"

#include "output/mail/PasswordKeyring.h"

#include <QSettings>

namespace kovrida {

namespace {

const QString kGroup = QStringLiteral("Mail");
const QString kServer = QStringLiteral("SmtpServer");
const QString kPort = QStringLiteral("SmtpPort");
const QString kAccount = QStringLiteral("SmtpAccount");
const QString kPassword = QStringLiteral("SmtpPassword");
const QString kPasswordInKeyring = QStringLiteral("SmtpPasswordInKeyring");
const QString kEncryption = QStringLiteral("SmtpEncryption");
const QString kCaFile = QStringLiteral("SmtpCaFile");
const QString kSmtpsName = QStringLiteral("SMTPS");
const QString kStartTlsName = QStringLiteral("STARTTLS");

// The keyring's entry names the server too: one account may live on two servers.
QString keyringAccount(const SmtpSettings &settings)
{
    return settings.account.trimmed() + u'@' + settings.server.trimmed();
}

} // namespace

SmtpSettings loadSmtpSettings(QSettings &preferences, PasswordKeyring *keyring)
{
    SmtpSettings settings;
    preferences.beginGroup(kGroup);
    settings.server = preferences.value(kServer).toString();
    settings.account = preferences.value(kAccount).toString();
    settings.encryption = preferences.value(kEncryption).toString() == kSmtpsName ? SmtpEncryption::Smtps : SmtpEncryption::StartTls;
    bool ok = false;
    const int port = preferences.value(kPort).toInt(&ok);
    settings.port = ok && port > 0 ? port : SmtpSettings::defaultPort(settings.encryption);
    settings.caFile = preferences.value(kCaFile).toString();
    const bool inKeyring = preferences.value(kPasswordInKeyring).toBool();
    settings.password = preferences.value(kPassword).toString();
    preferences.endGroup();
    if (inKeyring && keyring)
        settings.password = keyring->read(keyringAccount(settings)).value_or(QString());
    return settings;
}

PasswordPlace saveSmtpSettings(QSettings &preferences, const SmtpSettings &settings, PasswordKeyring *keyring)
{
    const bool inKeyring = keyring && keyring->store(keyringAccount(settings), settings.password);
    preferences.beginGroup(kGroup);
    preferences.setValue(kServer, settings.server.trimmed());
    preferences.setValue(kPort, settings.port);
    preferences.setValue(kAccount, settings.account.trimmed());
    preferences.setValue(kEncryption, settings.encryption == SmtpEncryption::Smtps ? kSmtpsName : kStartTlsName);
    preferences.setValue(kCaFile, settings.caFile);
    preferences.setValue(kPasswordInKeyring, inKeyring);
    if (inKeyring)
        preferences.remove(kPassword);
    else
        preferences.setValue(kPassword, settings.password);
    preferences.endGroup();
    return inKeyring ? PasswordPlace::Keyring : PasswordPlace::Preferences;
}

} // namespace kovrida
