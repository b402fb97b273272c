#pragma once

#include "shell/DataSource.h"
#include "store/StoreError.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSettings;
class QSpinBox;
class QWidget;

namespace kovrida {

class BackgroundJob;
class MessageBox;
class PasswordKeyring;

// The window "Источник данных": where the program's data live from its next start, the data folder
// (the one in use is shown) or a PostgreSQL server (host, port, database, user), kept in the user's
// preferences by its URL without a password. A typed password goes to `keyring` only; when none takes
// it, it is kept nowhere and the user is told to put it in ~/.pgpass. "Проверить подключение" connects
// on a thread of its own, with the typed password or else the keyring's, and says how it went.
class DataSourceDialog : public QDialog {
    Q_OBJECT
public:
    DataSourceDialog(QSettings &preferences, PasswordKeyring *keyring, const QString &dataFolder, MessageBox &box,
                     QWidget *parent = nullptr);
    // Waits for a running check, which writes its outcome here.
    ~DataSourceDialog() override;

    void accept() override;

private:
    QWidget *createServerFields();
    void fill(const QString &server);
    void chosen();
    ServerAddress typed() const;
    // Shows what the server fields lack and focuses the first such field; true when nothing.
    bool serverComplete();
    void check();
    void checked();

    QSettings &mPreferences;
    PasswordKeyring *mKeyring;
    MessageBox &mBox;
    BackgroundJob *mJob = nullptr;
    StoreError mCheckOutcome;
    QRadioButton *mFolderChoice;
    QRadioButton *mServerChoice;
    QWidget *mServerFields;
    QLineEdit *mHost;
    QSpinBox *mPort;
    QLineEdit *mDatabase;
    QLineEdit *mUser;
    QLineEdit *mPassword;
    QPushButton *mCheck;
    QLabel *mCheckResult;
};

} // namespace kovrida
