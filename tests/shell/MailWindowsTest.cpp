// The e-mail window SendEMessage and the SMTP settings window, against an SMTP server on 127.0.0.1.
#include "shell/MailSender.h"
#include "shell/ui/MailSettingsDialog.h"
#include "shell/ui/SendEMessageWindow.h"

#include "maintenance/NewDatabase.h"
#include "output/mail/MailMessages.h"
#include "shell/CommandMap.h"
#include "shell/SettingsVariants.h"
#include "store/Dates.h"
#include "store/Fields.h"
#include "tests/output/MemoryKeyring.h"
#include "tests/output/SmtpTestServer.h"
#include "tests/support/Children.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;
using test::MemoryKeyring;
using test::SmtpTestServer;

constexpr int kServerWaitMs = 30000;

const QString kConnectionText = u" Проблема с подключением в SMTP серверу для отправки сообщения !"_s;

class SenderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(CreateNewBase(*store.session, dayNumberFromDate(QDate(2026, 3, 1))).outcome, NewBaseOutcome::Created); }

    // Gives the current variant's enterprise this e-mail.
    void setEnterpriseMail(const QString &mail)
    {
        auto setup = test::openTable(*store.session, "SetUp");
        ASSERT_TRUE(loadCurrentVariant(*setup));
        auto clients = test::openTable(*store.session, "Clients");
        clients->clear();
        clients->record().setInteger(CLI::NOMER, setup->record().integer(SET::PAY_OUT_DEFAULT));
        ASSERT_TRUE(clients->get(clients->key("BY_NUMBER")));
        clients->record().setText(CLI::EMAIL, mail);
        ASSERT_TRUE(clients->put());
    }

    test::StoreFixture store;
};

TEST_F(SenderTest, IsTheSavedOneThenTheEnterprisesThenThePlaceholder)
{
    setEnterpriseMail(u"  buh@firma.ru "_s);
    EXPECT_EQ(initialMailSender(u"me@home.ru"_s, *store.session), u"me@home.ru"_s);
    EXPECT_EQ(initialMailSender({}, *store.session), u"buh@firma.ru"_s);
    setEnterpriseMail({});
    EXPECT_EQ(initialMailSender({}, *store.session), kSenderPlaceholder);
}

// The window as a test drives it: its fields by name, the messages it shows.
class SendWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<SendEMessageWindow> open(MessageMode mode, const QString &recipient, const SmtpSettings &smtp = {})
    {
        auto window = std::make_unique<SendEMessageWindow>(
            SendEMessageWindow::Setup{mode, recipient, kSenderPlaceholder, smtp, store.paths}, store.box);
        window->show();
        return window;
    }
    static QLineEdit *field(const QWidget &window, const QString &name) { return child<QLineEdit>(window, name); }
    static QPlainTextEdit *text(const QWidget &window) { return child<QPlainTextEdit>(window, u"message"_s); }

    // Clicks "Выполнить операцию" and waits until the window closed or said something.
    void send(SendEMessageWindow &window)
    {
        const size_t before = store.box.shown().size();
        child<QPushButton>(window, u"send"_s)->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return store.box.shown().size() > before || window.result() == QDialog::Accepted; }, kServerWaitMs));
    }
    QString lastMessage() const { return store.box.shown().empty() ? QString() : store.box.shown().back().text; }

    test::StoreFixture store;
};

TEST_F(SendWindowTest, ModesFillAndLockTheirFields)
{
    const auto question = open(MessageMode::SupportQuestion, kSupportMail);
    EXPECT_EQ(question->windowTitle(), u"Отправить сообщение (e-mail) ?"_s);
    EXPECT_EQ(field(*question, u"recipient"_s)->text(), kSupportMail);
    EXPECT_TRUE(field(*question, u"recipient"_s)->isReadOnly());
    EXPECT_EQ(field(*question, u"subject"_s)->text(), u"Вопрос по программе Kovrida"_s);
    EXPECT_TRUE(child<QToolButton>(*question, u"fileButton"_s)->isEnabled());

    const auto news = open(MessageMode::NewsSubscription, kSupportMail);
    EXPECT_TRUE(field(*news, u"recipient"_s)->isReadOnly());
    EXPECT_FALSE(field(*news, u"file"_s)->isEnabled());
    EXPECT_FALSE(child<QToolButton>(*news, u"fileButton"_s)->isEnabled());
    EXPECT_EQ(field(*news, u"subject"_s)->text(), u"Подписка на рассылку новостей сайта "_s + kMakerSite);
    EXPECT_EQ(text(*news)->toPlainText(), u"Прошу отправлять на мой e-mail рассылку новостей сайта "_s + kMakerSite);

    const auto free = open(MessageMode::FreeMessage, {});
    EXPECT_FALSE(field(*free, u"recipient"_s)->isReadOnly());
    EXPECT_EQ(field(*free, u"recipient"_s)->text(), QString());
    EXPECT_EQ(field(*free, u"subject"_s)->text(), QString());
}

TEST_F(SendWindowTest, TheCommandsArgumentGivesModeAndAddress)
{
    EXPECT_EQ(SendEMessageWindow::parseArgument(u"1 "_s + kSupportMail), std::pair(MessageMode::SupportQuestion, kSupportMail));
    EXPECT_EQ(SendEMessageWindow::parseArgument(u"2 "_s + kSupportMail), std::pair(MessageMode::NewsSubscription, kSupportMail));
    EXPECT_EQ(SendEMessageWindow::parseArgument(u"3"_s), std::pair(MessageMode::FreeMessage, QString()));
}

TEST_F(SendWindowTest, RefusesFaultyFieldsBeforeConnectingAndFocusesTheFault)
{
    const auto window = open(MessageMode::FreeMessage, {});
    struct Step {
        const char *name;
        std::function<void()> typing;
        QString text;
        QString focused;
    };
    const Step steps[] = {
        {"the placeholder sender", [] {}, kBadSenderText, u"sender"_s},
        {"a three-character recipient",
         [&] {
             field(*window, u"sender"_s)->setText(u"me@home.ru"_s);
             field(*window, u"recipient"_s)->setText(u"a@b"_s);
         },
         kBadRecipientText, u"recipient"_s},
        {"no text", [&] { field(*window, u"recipient"_s)->setText(u"ivan@example.ru"_s); }, kEmptyMessageText, u"message"_s},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.typing();
        send(*window);
        ASSERT_FALSE(store.box.shown().empty());
        const MessageBoxRequest &shown = store.box.shown().back();
        EXPECT_EQ(shown.title, u"Сообщение не отправлено"_s);
        EXPECT_EQ(shown.text, step.text);
        EXPECT_EQ(shown.shownButtons(), QStringList{u"Исправить"_s});
        ASSERT_NE(window->focusWidget(), nullptr);
        EXPECT_EQ(window->focusWidget()->objectName(), step.focused);
    }
    // All is well but no server is set: the user is told where to set one.
    text(*window)->setPlainText(u"Вопрос"_s);
    send(*window);
    EXPECT_EQ(store.box.shown().back().text, mailNotConfiguredRequest().text);
    EXPECT_TRUE(lastMessage().contains(u"\"Окно\" -> \"Электронная почта\""_s));
    EXPECT_TRUE(window->isVisible());
}

class SendThroughServerTest : public SendWindowTest {
protected:
    test::TempFolder serverFolder;
    SmtpTestServer server{serverFolder.path(), SmtpEncryption::StartTls};
};

TEST_F(SendThroughServerTest, SendsTheSignedTextWithTheFileAndCloses)
{
    const QString fileName = store.folder.file(u"Карточка.txt"_s);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x01\x02 card \xff");
    file.close();

    const auto window = open(MessageMode::SupportQuestion, kSupportMail, server.settings());
    field(*window, u"sender"_s)->setText(SmtpTestServer::kAccount);
    field(*window, u"copy"_s)->setText(u"boss@example.ru"_s);
    field(*window, u"file"_s)->setText(fileName);
    text(*window)->setPlainText(u"Как напечатать платежку?"_s);
    send(*window);

    EXPECT_TRUE(store.box.shown().empty()) << lastMessage().toStdString();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    const QJsonObject mail = received.front();
    EXPECT_EQ(mail[u"rcpt_tos"_s].toArray().toVariantList(), (QVariantList{kSupportMail, u"boss@example.ru"_s}));
    EXPECT_EQ(mail[u"headers"_s][u"Subject"_s].toString(), u"Вопрос по программе Kovrida"_s);
    const QString body = mail[u"body"_s].toString();
    EXPECT_TRUE(body.startsWith(u"Как напечатать платежку?"_s));
    EXPECT_TRUE(body.contains(QString(47, u'-')));
    EXPECT_TRUE(body.contains(u"Дата и время отправки сообщения: "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s)));
    const QJsonArray files = mail[u"attachments"_s].toArray();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0][u"name"_s].toString(), u"Карточка.txt"_s);
    EXPECT_EQ(QByteArray::fromBase64(files[0][u"base64"_s].toString().toLatin1()), QByteArray("\x01\x02 card \xff"));
}

TEST_F(SendThroughServerTest, AWrongPasswordOrNoServerKeepsTheWindowWithItsTexts)
{
    SmtpSettings wrongPassword = server.settings();
    wrongPassword.password = u"не тот"_s;
    SmtpSettings noServer = server.settings();
    noServer.port = test::closedPort();
    for (const SmtpSettings &smtp : {wrongPassword, noServer}) {
        SCOPED_TRACE(smtp.port);
        const auto window = open(MessageMode::FreeMessage, u"ivan@example.ru"_s, smtp);
        field(*window, u"sender"_s)->setText(SmtpTestServer::kAccount);
        field(*window, u"subject"_s)->setText(u"Тема"_s);
        text(*window)->setPlainText(u"Текст письма"_s);
        send(*window);

        ASSERT_FALSE(store.box.shown().empty());
        EXPECT_EQ(store.box.shown().back().title, u"Сообщение не отправлено"_s);
        EXPECT_TRUE(lastMessage().startsWith(kConnectionText + u'|')) << lastMessage().toStdString();
        EXPECT_EQ(store.box.shown().back().shownButtons(), QStringList{u"&1. Закрыть"_s});
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(field(*window, u"recipient"_s)->text(), u"ivan@example.ru"_s);
        EXPECT_EQ(field(*window, u"subject"_s)->text(), u"Тема"_s);
        EXPECT_EQ(text(*window)->toPlainText(), u"Текст письма"_s);
    }
    EXPECT_TRUE(server.received().empty());
}

class MailSettingsWindowTest : public ::testing::Test {
protected:
    test::StoreFixture store;
    QSettings preferences{store.folder.file(u"prefs.ini"_s), QSettings::IniFormat};
    test::TempFolder serverFolder;
    SmtpTestServer server{serverFolder.path(), SmtpEncryption::Smtps};
};

TEST_F(MailSettingsWindowTest, ChecksTheLoginAndSaysHowItWent)
{
    MemoryKeyring keyring(true);
    saveSmtpSettings(preferences, server.settings(), &keyring);
    MailSettingsDialog dialog(preferences, &keyring, store.paths, store.box);
    EXPECT_EQ(dialog.windowTitle(), u"Электронная почта"_s);
    EXPECT_EQ(child<QLineEdit>(dialog, u"password"_s)->text(), SmtpTestServer::kPassword);

    const auto check = [&] {
        const size_t before = store.box.shown().size();
        child<QPushButton>(dialog, u"check"_s)->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return store.box.shown().size() > before; }, kServerWaitMs));
        return child<QLabel>(dialog, u"checkResult"_s)->text();
    };
    EXPECT_TRUE(check().contains(u"вход выполнен"_s));
    child<QLineEdit>(dialog, u"password"_s)->setText(u"не тот"_s);
    EXPECT_TRUE(check().startsWith(kConnectionText));
    EXPECT_TRUE(server.received().empty());
}

TEST_F(MailSettingsWindowTest, SavingWithoutAKeyringWarnsThatThePasswordIsInThePreferences)
{
    for (const bool keyringAnswers : {true, false}) {
        SCOPED_TRACE(keyringAnswers);
        MemoryKeyring keyring(keyringAnswers);
        MailSettingsDialog dialog(preferences, &keyring, store.paths, store.box);
        child<QLineEdit>(dialog, u"server"_s)->setText(u"smtp.example.ru"_s);
        child<QLineEdit>(dialog, u"account"_s)->setText(u"buh@example.ru"_s);
        child<QLineEdit>(dialog, u"password"_s)->setText(u"пароль"_s);
        const size_t before = store.box.shown().size();
        child<QPushButton>(dialog, u"save"_s)->click();
        EXPECT_EQ(store.box.shown().size(), before + (keyringAnswers ? 0 : 1));
        if (!keyringAnswers) {
            EXPECT_TRUE(store.box.shown().back().text.contains(u"открытым текстом"_s));
        }
        EXPECT_EQ(loadSmtpSettings(preferences, &keyring).password, u"пароль"_s);
        EXPECT_EQ(preferences.value(u"Mail/SmtpPassword"_s).toString(), keyringAnswers ? QString() : u"пароль"_s);
    }
}

} // namespace
} // namespace kovrida
