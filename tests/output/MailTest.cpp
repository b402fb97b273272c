// E-mail: the address check, the signed body, the settings and their password, and sending through
// a real SMTP server on 127.0.0.1 (with STARTTLS and with TLS from the start).
#include "output/mail/EmailAddress.h"
#include "output/mail/MailMessage.h"
#include "output/mail/MailMessages.h"
#include "output/mail/MailSending.h"
#include "output/mail/MessageBody.h"
#include "output/mail/PasswordKeyring.h"
#include "output/mail/SmtpSettings.h"
#include "tests/output/MemoryKeyring.h"
#include "tests/output/SmtpTestServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSettings>
#include <QTcpServer>

#include <map>
#include <thread>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::MemoryKeyring;
using test::SmtpTestServer;

struct AddressCase {
    const char *name;
    QString text;
    bool passes;
};

TEST(MailAddress, PassesAsTheProgramAlwaysChecked)
{
    const AddressCase cases[] = {
        {"empty text passes", u""_s, true},
        {"three characters fail", u"a@b"_s, false},
        {"name, domain and a two-letter top level", u"ivan.petrov@mail.ru"_s, true},
        {"four-letter top level", u"buh-2@kovrida.info"_s, true},
        {"three-letter top level under a subdomain", u"ivan_p@mx.mail.com"_s, true},
        {"one-letter name", u"i@mail.ru"_s, true},
        {"one-letter top level", u"ivan@mail.r"_s, false},
        {"six-letter top level", u"ivan@mail.museum"_s, false},
        {"no top level", u"ivan@mail"_s, false},
        {"no at sign", u"ivan.mail.ru"_s, false},
        {"two at signs", u"ivan@@mail.ru"_s, false},
        {"blank in front", u" ivan@mail.ru"_s, false},
        {"trailing blanks carry no meaning", u"ivan@mail.ru  "_s, true},
        {"blanks only", u"   "_s, true},
        {"Cyrillic address", u"иван@почта.рф"_s, false},
    };
    for (const AddressCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isAcceptableAddress(c.text), c.passes) << c.text.toStdString();
    }
}

TEST(MailBody, EndsWithTheRuleAndTheTimeOfSending)
{
    const QDateTime sentAt(QDate(2026, 5, 9), QTime(8, 7, 6));
    EXPECT_EQ(signedMessageBody(u"Добрый день!"_s, sentAt),
              u"Добрый день!\r\n\r\n"_s + QString(47, u'-') + u"\r\n\r\nДата и время отправки сообщения: 09.05.2026 (08:07:06) "_s);
}

TEST(MailMessages, SayWhatWentWrongWithTheLibrarysDetail)
{
    const std::map<MailResult, QString> texts{
        {MailResult::ConnectionProblem, u" Проблема с подключением в SMTP серверу для отправки сообщения !"_s},
        {MailResult::FormatProblem, u" Проблема с форматом отправляемого сообщения !"_s},
        {MailResult::UnknownProblem, u" Неизвестная проблема при отправке почтового сообщения !"_s},
    };
    for (const auto &[result, text] : texts) {
        const auto request = mailOutcomeRequest({result, u"Login denied"_s});
        ASSERT_TRUE(request);
        EXPECT_EQ(request->title, u"Сообщение не отправлено"_s);
        EXPECT_EQ(request->text, text + u"|Login denied"_s);
        EXPECT_EQ(request->shownButtons(), QStringList{u"&1. Закрыть"_s});
    }
    EXPECT_FALSE(mailOutcomeRequest({MailResult::Sent, {}}));
    EXPECT_EQ(mailInputRequest(kBadSenderText).shownButtons(), QStringList{u"Исправить"_s});
}

class MailSettingsTest : public ::testing::Test {
protected:
    SmtpSettings sample() const
    {
        SmtpSettings settings;
        settings.server = u"smtp.example.ru"_s;
        settings.port = SmtpSettings::kSmtpsPort;
        settings.account = u"buh@example.ru"_s;
        settings.password = u"Пароль 1"_s;
        settings.encryption = SmtpEncryption::Smtps;
        settings.caFile = u"/etc/kovrida/ca.pem"_s;
        return settings;
    }
    // What the preferences file holds, read afresh.
    QString storedPassword() const
    {
        QSettings file(mFolder.file(u"prefs.ini"_s), QSettings::IniFormat);
        return file.value(u"Mail/SmtpPassword"_s).toString();
    }

    test::TempFolder mFolder;
    QSettings mPreferences{mFolder.file(u"prefs.ini"_s), QSettings::IniFormat};
};

TEST_F(MailSettingsTest, KeepThePasswordInTheKeyringWhenOneAnswers)
{
    MemoryKeyring keyring(true);
    mPreferences.setValue(u"Mail/SmtpPassword"_s, u"старый"_s);
    EXPECT_EQ(saveSmtpSettings(mPreferences, sample(), &keyring), PasswordPlace::Keyring);
    mPreferences.sync();
    EXPECT_EQ(storedPassword(), QString());

    const SmtpSettings loaded = loadSmtpSettings(mPreferences, &keyring);
    EXPECT_EQ(loaded.server, sample().server);
    EXPECT_EQ(loaded.port, SmtpSettings::kSmtpsPort);
    EXPECT_EQ(loaded.account, sample().account);
    EXPECT_EQ(loaded.password, sample().password);
    EXPECT_EQ(loaded.encryption, SmtpEncryption::Smtps);
    EXPECT_EQ(loaded.caFile, sample().caFile);
}

TEST_F(MailSettingsTest, KeepThePasswordInThePreferencesWithoutAKeyring)
{
    MemoryKeyring refusing(false);
    EXPECT_EQ(saveSmtpSettings(mPreferences, sample(), &refusing), PasswordPlace::Preferences);
    mPreferences.sync();
    EXPECT_EQ(storedPassword(), sample().password);
    EXPECT_EQ(loadSmtpSettings(mPreferences, nullptr).password, sample().password);
}

TEST_F(MailSettingsTest, AreIncompleteUntilServerAndAccountAreSet)
{
    const SmtpSettings fresh = loadSmtpSettings(mPreferences, nullptr);
    EXPECT_FALSE(fresh.isComplete());
    EXPECT_EQ(fresh.encryption, SmtpEncryption::StartTls);
    EXPECT_EQ(fresh.port, SmtpSettings::kStartTlsPort);
    MailMessage message;
    message.recipients = {u"ivan@example.ru"_s};
    EXPECT_EQ(sendMail(fresh, message).result, MailResult::ConnectionProblem);
}

TEST(DesktopKeyring, RefusesAtOnceWhenNoSecretServiceAnswers)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kovrida-test-bus");
    const auto keyring = desktopKeyring();
    EXPECT_FALSE(keyring->store(u"buh@example.ru"_s, u"пароль"_s));
    EXPECT_EQ(keyring->read(u"buh@example.ru"_s), std::nullopt);
}

TEST(MailAddressList, SplitsTheFieldAtCommasAndSemicolons)
{
    EXPECT_EQ(addressList(u" a@b.ru; Пётр <c@d.ru> ,, "_s), (QStringList{u"a@b.ru"_s, u"Пётр <c@d.ru>"_s}));
    EXPECT_EQ(mailboxOf(u"Пётр Петров <c@d.ru>"_s), u"c@d.ru"_s);
}

class MailServerTest : public ::testing::TestWithParam<SmtpEncryption> {
protected:
    test::TempFolder mFolder;
    SmtpTestServer mServer{mFolder.path(), GetParam()};
};

QString unixLines(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s);
}

TEST_P(MailServerTest, DeliversEveryPartOfTheMessage)
{
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes.append(char(i % 256));
    MailMessage message;
    message.sender = SmtpTestServer::kAccount;
    message.recipients = {u"ivan@example.ru"_s};
    message.copies = {u"Пётр Петров <petr@example.ru>"_s};
    message.blindCopies = {u"boss@example.ru"_s};
    message.subject = u"Реестр платежных поручений за май 2026 года — отправлен из программы"_s;
    message.body = signedMessageBody(u"Добрый день!\nРеестр во вложении."_s, QDateTime(QDate(2026, 5, 9), QTime(8, 7, 6)));
    message.readReceipt = true;
    message.attachments.push_back({u"Реестр платежей.pdf"_s, bytes});

    const MailOutcome outcome = sendMail(mServer.settings(), message);
    ASSERT_EQ(outcome.result, MailResult::Sent) << outcome.detail.toStdString();

    const auto received = mServer.received();
    ASSERT_EQ(received.size(), 1u);
    const QJsonObject mail = received.front();
    EXPECT_EQ(mail[u"mail_from"_s].toString(), SmtpTestServer::kAccount);
    EXPECT_EQ(mail[u"rcpt_tos"_s].toArray().toVariantList(),
              (QVariantList{u"ivan@example.ru"_s, u"petr@example.ru"_s, u"boss@example.ru"_s}));
    const QJsonObject headers = mail[u"headers"_s].toObject();
    EXPECT_EQ(headers[u"From"_s].toString(), SmtpTestServer::kAccount);
    EXPECT_EQ(headers[u"Reply-To"_s].toString(), SmtpTestServer::kAccount);
    EXPECT_EQ(headers[u"To"_s].toString(), u"ivan@example.ru"_s);
    EXPECT_EQ(headers[u"Cc"_s].toString(), u"Пётр Петров <petr@example.ru>"_s);
    EXPECT_TRUE(headers[u"Bcc"_s].isNull());
    EXPECT_EQ(headers[u"Subject"_s].toString(), message.subject);
    EXPECT_EQ(headers[u"Disposition-Notification-To"_s].toString(), SmtpTestServer::kAccount);
    EXPECT_EQ(mail[u"charset"_s].toString(), u"utf-8"_s);
    EXPECT_EQ(unixLines(mail[u"body"_s].toString()), unixLines(message.body));
    const QJsonArray files = mail[u"attachments"_s].toArray();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0][u"name"_s].toString(), u"Реестр платежей.pdf"_s);
    EXPECT_EQ(files[0][u"type"_s].toString(), u"application/pdf"_s);
    EXPECT_EQ(QByteArray::fromBase64(files[0][u"base64"_s].toString().toLatin1()), bytes);
}

TEST_P(MailServerTest, ChecksTheLoginWithoutSending)
{
    EXPECT_EQ(checkMailLogin(mServer.settings()).result, MailResult::Sent);

    SmtpSettings wrong = mServer.settings();
    wrong.password = u"не тот"_s;
    const MailOutcome refused = checkMailLogin(wrong);
    EXPECT_EQ(refused.result, MailResult::ConnectionProblem);
    EXPECT_FALSE(refused.detail.isEmpty());

    MailMessage message;
    message.sender = SmtpTestServer::kAccount;
    message.recipients = {u"ivan@example.ru"_s};
    EXPECT_EQ(sendMail(wrong, message).result, MailResult::ConnectionProblem);
    EXPECT_TRUE(mServer.received().empty());
}

TEST_P(MailServerTest, RefusesAServerItCannotTrust)
{
    SmtpSettings untrusted = mServer.settings();
    untrusted.caFile.clear();
    EXPECT_EQ(checkMailLogin(untrusted).result, MailResult::ConnectionProblem);
}

INSTANTIATE_TEST_SUITE_P(Encryption, MailServerTest, ::testing::Values(SmtpEncryption::StartTls, SmtpEncryption::Smtps),
                         [](const auto &param) { return param.param == SmtpEncryption::Smtps ? "Smtps" : "StartTls"; });

TEST(MailSending, AConnectionRefusedIsAConnectionProblem)
{
    SmtpSettings settings;
    settings.server = u"127.0.0.1"_s;
    settings.port = test::closedPort();
    settings.account = SmtpTestServer::kAccount;
    MailMessage message;
    message.sender = SmtpTestServer::kAccount;
    message.recipients = {u"ivan@example.ru"_s};
    const MailOutcome outcome = sendMail(settings, message);
    EXPECT_EQ(outcome.result, MailResult::ConnectionProblem);
    EXPECT_FALSE(outcome.detail.isEmpty());
}

TEST(MailSending, EndsSoonAfterItIsCancelledWhileTheServerIsSilent)
{
    QTcpServer silent; // takes connections (the system does) and never says a word
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    SmtpSettings settings;
    settings.server = u"127.0.0.1"_s;
    settings.port = silent.serverPort();
    settings.account = SmtpTestServer::kAccount;
    MailMessage message;
    message.sender = SmtpTestServer::kAccount;
    message.recipients = {u"ivan@example.ru"_s};
    std::atomic<bool> cancel = false;
    MailSendOptions options;
    options.cancel = &cancel;

    constexpr auto kCancelAfter = std::chrono::milliseconds(300);
    constexpr qint64 kPromptlyMs = 5000;
    std::thread window([&] {
        std::this_thread::sleep_for(kCancelAfter);
        cancel = true;
    });
    QElapsedTimer timer;
    timer.start();
    const MailOutcome outcome = sendMail(settings, message, options);
    window.join();
    EXPECT_EQ(outcome.result, MailResult::UnknownProblem);
    EXPECT_LT(timer.elapsed(), kPromptlyMs);
}

} // namespace
} // namespace kovrida
