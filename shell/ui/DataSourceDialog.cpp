/*
 * Lets the user choose where data is kept: the data folder, or a PostgreSQL server given by host,
 * port, database and user. The choice is saved in the preferences as a server URL, which is empty
 * for the folder, and takes effect at the next start. A typed password goes to the keyring. The
 * connection check runs on a BackgroundJob, which first resolves the password from the typed field
 * or the keyring. The job stores the result in mCheckOutcome, and checked() then reports it. The
 * dialog keeps at most one job at a time.
 */
#include "shell/ui/DataSourceDialog.h"

#include "framework/MessageRequests.h"
#include "framework/ui/BackgroundJob.h"
#include "framework/ui/DialogButtons.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

constexpr int kHighestPort = 65535;
// The indent is the left margin of the folder label and of the server form, so both line up under
// their radio buttons.
constexpr int kFieldsIndent = 24; // the server's fields stand under their choice
constexpr int kFieldLetters = 36;  // a host name or a database name of usual length shows whole
// The result label is given two lines of height up front.
constexpr int kResultLines = 2;    // room for what the check says, so that the window need not grow

const QString kConnectedText = u" Подключение к серверу базы данных установлено."_s;
const QString kIncompleteText = u" Укажите адрес сервера, базу данных и пользователя."_s;
const QString kNextStartText =
    u" Новый источник данных будет использован при следующем запуске программы.|Открытые окна продолжают работать с прежними данными."_s;
const QString kKeyringMissingText =
    u" Связка ключей рабочего стола недоступна: пароль сервера нигде не сохранен.|"
    u"Запишите его в файл ~/.pgpass строкой \"сервер:порт:база:пользователь:пароль\" (права 0600), программа возьмет его оттуда."_s;

QLineEdit *namedField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

} // namespace

DataSourceDialog::DataSourceDialog(QSettings &preferences, PasswordKeyring *keyring, const QString &dataFolder, MessageBox &box,
                                   QWidget *parent)
    : QDialog(parent), mPreferences(preferences), mKeyring(keyring), mBox(box)
{
    setWindowTitle(u"Источник данных"_s);
    mFolderChoice = new QRadioButton(u"&Папка данных"_s, this);
    mFolderChoice->setObjectName(u"folderChoice"_s);
    auto *folder = new QLabel(QDir::toNativeSeparators(dataFolder), this);
    folder->setObjectName(u"dataFolder"_s);
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folder->setContentsMargins(kFieldsIndent, 0, 0, 0);
    mServerChoice = new QRadioButton(u"&Сервер PostgreSQL"_s, this);
    mServerChoice->setObjectName(u"serverChoice"_s);
    mServerFields = createServerFields();
    auto *nextStart = new QLabel(u"Новый источник данных используется со следующего запуска программы."_s, this);
    nextStart->setWordWrap(true);
    // This connection is made before fill() so that the server choice checked there updates the
    // fields.
    connect(mServerChoice, &QRadioButton::toggled, this, &DataSourceDialog::chosen);

    DialogButtons buttons(this, u"DataSource.htm"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mFolderChoice);
    layout->addWidget(folder);
    layout->addWidget(mServerChoice);
    layout->addWidget(mServerFields);
    layout->addWidget(nextStart);
    layout->addLayout(buttons.row);
    // Filling last means the saved server, or the folder when none is saved, decides which choice
    // starts checked.
    fill(savedDataServer(mPreferences));
}

DataSourceDialog::~DataSourceDialog()
{
    // The job is a child of this dialog. Deleting it explicitly ends it before Qt tears down the
    // dialog's children.
    delete mJob;
}

QWidget *DataSourceDialog::createServerFields()
{
    auto *fields = new QWidget(this);
    auto *form = new QFormLayout(fields);
    form->setContentsMargins(kFieldsIndent, 0, 0, 0);
    mHost = namedField(u"host"_s, fields);
    mPort = new QSpinBox(fields);
    mPort->setObjectName(u"port"_s);
    // The spin box allows only 1 to 65535, so the port can never be blank or out of range. For
    // that reason serverComplete does not check it.
    mPort->setRange(1, kHighestPort);
    mDatabase = namedField(u"database"_s, fields);
    mUser = namedField(u"user"_s, fields);
    mPassword = namedField(u"password"_s, fields);
    mPassword->setEchoMode(QLineEdit::Password);
    // The password field is never filled from storage. Left empty, it means the check asks the
    // keyring for a kept password.
    mPassword->setPlaceholderText(u"из связки ключей или ~/.pgpass"_s);
    mHost->setMinimumWidth(mHost->fontMetrics().averageCharWidth() * kFieldLetters);
    mCheck = rowButton(u"Про&верить подключение"_s, u"Подключиться к серверу, ничего не сохраняя"_s, u"check"_s, this);
    // Turning off auto-default means focusing the check button does not make it the button that
    // Enter presses.
    mCheck->setAutoDefault(false);
    connect(mCheck, &QPushButton::clicked, this, &DataSourceDialog::check);
    mCheckResult = new QLabel(fields);
    mCheckResult->setObjectName(u"checkResult"_s);
    mCheckResult->setWordWrap(true);
    mCheckResult->setMinimumHeight(mCheckResult->fontMetrics().lineSpacing() * kResultLines);
    form->addRow(u"&Адрес сервера"_s, mHost);
    form->addRow(u"П&орт"_s, mPort);
    form->addRow(u"&База данных"_s, mDatabase);
    form->addRow(u"Пол&ьзователь"_s, mUser);
    form->addRow(u"Па&роль"_s, mPassword);
    auto *checkRow = new QHBoxLayout;
    checkRow->addWidget(mCheck);
    checkRow->addStretch();
    form->addRow(checkRow);
    form->addRow(mCheckResult);
    return fields;
}

void DataSourceDialog::fill(const QString &server)
{
    const ServerAddress address = ServerAddress::fromUrl(server);
    mHost->setText(address.host);
    mPort->setValue(address.port);
    mDatabase->setText(address.database);
    mUser->setText(address.user);
    (server.isEmpty() ? mFolderChoice : mServerChoice)->setChecked(true);
    // The explicit call is needed because checking the folder choice does not toggle the server
    // choice when neither was checked before. Without it the server fields would stay enabled.
    chosen();
}

void DataSourceDialog::chosen()
{
    mServerFields->setEnabled(mServerChoice->isChecked());
}

ServerAddress DataSourceDialog::typed() const
{
    // Host, database and user are trimmed, so stray spaces never reach the URL or the emptiness
    // test.
    return {mHost->text().trimmed(), mPort->value(), mDatabase->text().trimmed(), mUser->text().trimmed()};
}

bool DataSourceDialog::serverComplete()
{
    // The first empty field, in the order host, database, user, gets the warning and the focus.
    for (QLineEdit *field : {mHost, mDatabase, mUser})
        if (field->text().trimmed().isEmpty()) {
            mBox.show(noticeRequest(kIncompleteText, MessageIcon::Warning));
            field->setFocus();
            return false;
        }
    return true;
}

void DataSourceDialog::check()
{
    if (!serverComplete())
        return;
    // The URL and the typed password are captured by value on the window's thread, so the worker
    // never reads the widgets.
    const QString url = typed().url();
    const QString typedPassword = mPassword->text();
    mCheckResult->setText(u"Подключение..."_s);
    // The check button stays disabled until checked() runs, so only one check runs at a time.
    mCheck->setEnabled(false);
    // Any previous job is deleted before a new one replaces it, which keeps mJob pointing at a
    // single job.
    delete mJob;
    // The keyring, like the server, may keep us waiting: both are asked off the window's thread.
    mJob = new BackgroundJob(
        {}, mBox,
        [this, url, typedPassword](Session &, MessageBox &, const ProgressReport &, const std::atomic<bool> &) {
            const QString password = typedPassword.isEmpty() ? keptServerPassword(mKeyring, url) : typedPassword;
            mCheckOutcome = checkServerConnection(url, password);
        },
        this);
    connect(mJob, &BackgroundJob::finished, this, &DataSourceDialog::checked);
    mJob->start();
}

void DataSourceDialog::checked()
{
    mCheck->setEnabled(true);
    // A true mCheckOutcome stands for a failure: its text is shown with a warning icon. A false
    // one shows the connected text. The space in front matches the leading space of the fixed
    // texts.
    const QString text = mCheckOutcome ? u' ' + mCheckOutcome.text() : kConnectedText;
    mCheckResult->setText(text);
    mCheckResult->setToolTip(mCheckOutcome.driverText); // the server's own words, for whoever runs it
    mBox.show(noticeRequest(text, mCheckOutcome ? MessageIcon::Warning : MessageIcon::Information));
}

void DataSourceDialog::accept()
{
    const bool onServer = mServerChoice->isChecked();
    if (onServer && !serverComplete())
        return;
    const QString server = onServer ? typed().url() : QString();
    // The comparison is made before saving. Otherwise the freshly saved value would always equal
    // itself.
    const bool changed = server != savedDataServer(mPreferences);
    saveDataServer(mPreferences, server);
    const bool passwordTyped = onServer && !mPassword->text().isEmpty();
    // The password is kept under the same URL that was just saved. When the keyring refuses it,
    // the user is pointed to the file the program reads instead.
    if (passwordTyped && !keepServerPassword(mKeyring, server, mPassword->text()))
        mBox.show(noticeRequest(kKeyringMissingText, MessageIcon::Warning));
    // The next-start notice appears when the source changed or a new password was typed. Accepting
    // an unchanged setting with no password says nothing.
    if (changed || passwordTyped)
        mBox.show(noticeRequest(kNextStartText, MessageIcon::Information));
    // The base accept comes last. An incomplete server address returns early and leaves the dialog
    // open for correction.
    QDialog::accept();
}

} // namespace kovrida
