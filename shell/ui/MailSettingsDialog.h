#pragma once

#include "output/mail/SmtpSettings.h"
#include "store/StorePaths.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QSpinBox;

namespace kovrida {

class MailSendJob;
class MessageBox;
class PasswordKeyring;
struct MailOutcome;

// The window "Электронная почта": the user's outgoing mail server (server, port, account, password,
// encryption and a CA file to trust), read from and saved to the user's preferences, the password to
// `keyring` when it answers (else to the preferences, and the user is told so). "Проверить" connects
// and logs in without sending anything, on a thread of its own, and says how it went.
class MailSettingsDialog : public QDialog {
    Q_OBJECT
public:
    MailSettingsDialog(QSettings &preferences, PasswordKeyring *keyring, StorePaths paths, MessageBox &box,
                       QWidget *parent = nullptr);

    void accept() override;

private:
    void createFields();
    void fill(const SmtpSettings &settings);
    SmtpSettings typed() const;
    void check();
    void checked(const MailOutcome &outcome);

    QSettings &mPreferences;
    PasswordKeyring *mKeyring;
    MessageBox &mBox;
    MailSendJob *mJob;
    QLineEdit *mServer;
    QSpinBox *mPort;
    QLineEdit *mAccount;
    QLineEdit *mPassword;
    QComboBox *mEncryption;
    QLineEdit *mCaFile;
    QPushButton *mCheck;
    QLabel *mCheckResult;
};

} // namespace kovrida
