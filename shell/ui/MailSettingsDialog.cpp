#include "shell/ui/MailSettingsDialog.h"

#include "framework/MessageRequests.h"
#include "framework/ui/DialogButtons.h"
#include "output/mail/MailMessages.h"
#include "output/mail/MailSending.h"
#include "output/ui/MailSendJob.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

constexpr int kHighestPort = 65535;

const QString kCheckedText = u" Соединение с сервером SMTP установлено, вход выполнен."_s;
const QString kKeyringMissingText =
    u" Связка ключей рабочего стола недоступна: пароль сохранен в настройках пользователя открытым текстом.|"
    u"Любой, кто может прочитать ваши настройки, увидит его."_s;

} // namespace

MailSettingsDialog::MailSettingsDialog(QSettings &preferences, PasswordKeyring *keyring, StorePaths paths, MessageBox &box,
                                       QWidget *parent)
    : QDialog(parent), mPreferences(preferences), mKeyring(keyring), mBox(box), mJob(new MailSendJob(std::move(paths), box, this))
{
    setWindowTitle(u"Электронная почта"_s);
    createFields();
    fill(loadSmtpSettings(mPreferences, mKeyring));
    connect(mJob, &MailSendJob::finished, this, &MailSettingsDialog::checked);
}

void MailSettingsDialog::createFields()
{
    auto *group = new QGroupBox(u" Сервер исходящей почты (SMTP) "_s, this);
    auto *form = new QFormLayout(group);
    mServer = new QLineEdit(group);
    mServer->setObjectName(u"server"_s);
    mPort = new QSpinBox(group);
    mPort->setObjectName(u"port"_s);
    mPort->setRange(1, kHighestPort);
    mAccount = new QLineEdit(group);
    mAccount->setObjectName(u"account"_s);
    mPassword = new QLineEdit(group);
    mPassword->setObjectName(u"password"_s);
    mPassword->setEchoMode(QLineEdit::Password);
    mEncryption = new QComboBox(group);
    mEncryption->setObjectName(u"encryption"_s);
    mEncryption->addItem(u"STARTTLS"_s, int(SmtpEncryption::StartTls));
    mEncryption->addItem(u"SSL/TLS (SMTPS)"_s, int(SmtpEncryption::Smtps));
    // A new choice of encryption brings its usual port.
    connect(mEncryption, &QComboBox::activated, this,
            [this] { mPort->setValue(SmtpSettings::defaultPort(SmtpEncryption(mEncryption->currentData().toInt()))); });
    mCaFile = new QLineEdit(group);
    mCaFile->setObjectName(u"caFile"_s);
    mCaFile->setPlaceholderText(u"системные сертификаты"_s);
    auto *caButton = new QToolButton(group);
    caButton->setText(u"..."_s);
    connect(caButton, &QToolButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getOpenFileName(this, u"Сертификат центра сертификации"_s, mCaFile->text(),
                                                            u"Сертификаты (*.pem *.crt);;Все файлы (*)"_s);
        if (!chosen.isEmpty())
            mCaFile->setText(chosen);
    });
    auto *caRow = new QHBoxLayout;
    caRow->addWidget(mCaFile);
    caRow->addWidget(caButton);
    mCheck = new QPushButton(u"Проверить"_s, group);
    mCheck->setObjectName(u"check"_s);
    mCheck->setAutoDefault(false);
    connect(mCheck, &QPushButton::clicked, this, &MailSettingsDialog::check);
    mCheckResult = new QLabel(group);
    mCheckResult->setObjectName(u"checkResult"_s);
    mCheckResult->setWordWrap(true);
    form->addRow(u"Сервер"_s, mServer);
    form->addRow(u"Порт"_s, mPort);
    form->addRow(u"Шифрование"_s, mEncryption);
    form->addRow(u"Учетная запись"_s, mAccount);
    form->addRow(u"Пароль"_s, mPassword);
    form->addRow(u"Сертификат центра"_s, caRow);
    form->addRow(mCheck, mCheckResult);

    DialogButtons buttons(this, u"MailSettings.htm"_s);
    buttons.ok->setObjectName(u"save"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons.row);
}

void MailSettingsDialog::fill(const SmtpSettings &settings)
{
    mServer->setText(settings.server);
    mPort->setValue(settings.port);
    mAccount->setText(settings.account);
    mPassword->setText(settings.password);
    mEncryption->setCurrentIndex(mEncryption->findData(int(settings.encryption)));
    mCaFile->setText(settings.caFile);
}

SmtpSettings MailSettingsDialog::typed() const
{
    SmtpSettings settings;
    settings.server = mServer->text().trimmed();
    settings.port = mPort->value();
    settings.account = mAccount->text().trimmed();
    settings.password = mPassword->text();
    settings.encryption = SmtpEncryption(mEncryption->currentData().toInt());
    settings.caFile = mCaFile->text().trimmed();
    return settings;
}

void MailSettingsDialog::check()
{
    mCheckResult->setText(u"Соединение..."_s);
    mCheck->setEnabled(false);
    mJob->start([settings = typed()](const MailSendOptions &options) { return checkMailLogin(settings, options); });
}

void MailSettingsDialog::checked(const MailOutcome &outcome)
{
    mCheck->setEnabled(true);
    const auto failure = mailOutcomeRequest(outcome);
    mCheckResult->setText(failure ? QString(failure->text).replace(u'|', u'\n') : kCheckedText);
    mBox.show(failure ? *failure : noticeRequest(kCheckedText, MessageIcon::Information));
}

void MailSettingsDialog::accept()
{
    if (saveSmtpSettings(mPreferences, typed(), mKeyring) == PasswordPlace::Preferences && !mPassword->text().isEmpty())
        mBox.show(noticeRequest(kKeyringMissingText, MessageIcon::Warning));
    QDialog::accept();
}

} // namespace kovrida
