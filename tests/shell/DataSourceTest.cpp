// Where the data live: the choice kept in the preferences, its precedence at start-up, and the window
// "Источник данных" with its connection check against the tests' own PostgreSQL server.
#include "shell/DataSource.h"
#include "shell/ui/DataSourceDialog.h"

#include "framework/ScriptedMessageBox.h"
#include "framework/ui/HelpViewer.h"
#include "shell/Startup.h"
#include "tests/output/MemoryKeyring.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;
using test::MemoryKeyring;

constexpr int kServerWaitMs = 30000;

const QString kNextStart = u"при следующем запуске программы"_s;

class DataSourceTest : public ::testing::Test {
protected:
    // The preferences as they lie on disk.
    QByteArray preferencesFile()
    {
        preferences.sync();
        QFile file(home.file(u"prefs.ini"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString lastMessage() const { return box.shown().empty() ? QString() : box.shown().back().text; }

    test::TempFolder home;
    test::TempFolder data;
    QSettings preferences{home.file(u"prefs.ini"_s), QSettings::IniFormat};
    ScriptedMessageBox box;
};

TEST_F(DataSourceTest, TheCommandLineWinsOverTheSettingAndTheKeyringGivesAPasswordTheUrlLacks)
{
    qputenv("XDG_DATA_HOME", home.path().toUtf8()); // the list-format file goes to the user's data folder
    const QString saved = u"postgresql://office@db.example.ru:5432/kovrida"_s;
    const QString other = u"postgresql://branch@db2.example.ru/kovrida"_s;
    const QString ownPassword = u"postgresql://office:own@db.example.ru:5432/kovrida"_s;
    MemoryKeyring keyring(true);
    ASSERT_TRUE(keyring.store(saved, u"из связки"_s));
    struct Case {
        const char *name;
        QString setting;
        QStringList options;
        QString server;
        QString password;
    };
    const Case cases[] = {
        {"neither: the data folder", {}, {}, {}, {}},
        {"the setting", saved, {}, saved, u"из связки"_s},
        {"--server over the setting", saved, {u"--server"_s, other}, other, {}},
        {"a URL with its own password", {}, {u"--server"_s, ownPassword}, ownPassword, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        saveDataServer(preferences, c.setting);
        const StartupContext context =
            prepareStartup(QStringList{u"kovrida"_s, u"--data"_s, data.path()} + c.options, preferences, &keyring, box);
        EXPECT_EQ(context.paths.server, c.server);
        EXPECT_EQ(context.paths.serverPassword, c.password);
        EXPECT_EQ(context.paths.dataFolder, data.path());
    }

    saveDataServer(preferences, u"postgresql://office:secret@db.example.ru/kovrida?password=x&sslmode=require"_s);
    EXPECT_EQ(savedDataServer(preferences), u"postgresql://office@db.example.ru/kovrida?sslmode=require"_s);
    EXPECT_FALSE(preferencesFile().contains("secret"));
    saveDataServer(preferences, {});
    EXPECT_EQ(savedDataServer(preferences), QString());
}

class DataSourceWindowTest : public DataSourceTest {
protected:
    std::unique_ptr<DataSourceDialog> open()
    {
        auto dialog = std::make_unique<DataSourceDialog>(preferences, &keyring, data.path(), box);
        test::showActive(*dialog);
        return dialog;
    }
    static QLineEdit *field(const QWidget &dialog, const QString &name) { return child<QLineEdit>(dialog, name); }
    static void typeServer(const QWidget &dialog, const QString &host, int port, const QString &database, const QString &user)
    {
        child<QRadioButton>(dialog, u"serverChoice"_s)->setChecked(true);
        field(dialog, u"host"_s)->setText(host);
        child<QSpinBox>(dialog, u"port"_s)->setValue(port);
        field(dialog, u"database"_s)->setText(database);
        field(dialog, u"user"_s)->setText(user);
    }

    MemoryKeyring keyring{true};
};

TEST_F(DataSourceWindowTest, ShowsTheKeptChoiceAndF1OpensItsHelp)
{
    {
        const auto dialog = open();
        EXPECT_EQ(dialog->windowTitle(), u"Источник данных"_s);
        EXPECT_TRUE(child<QRadioButton>(*dialog, u"folderChoice"_s)->isChecked());
        EXPECT_EQ(child<QLabel>(*dialog, u"dataFolder"_s)->text(), data.path());
        EXPECT_FALSE(field(*dialog, u"host"_s)->isEnabled());
        test::type(Qt::Key_F1);
        const auto *help = dialog->findChild<HelpViewer *>();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->topic(), u"DataSource.htm"_s);
        EXPECT_EQ(help->notice(), QString());
    }
    saveDataServer(preferences, u"postgresql://office@db.example.ru/kovrida"_s);
    const auto dialog = open();
    EXPECT_TRUE(child<QRadioButton>(*dialog, u"serverChoice"_s)->isChecked());
    EXPECT_TRUE(field(*dialog, u"host"_s)->isEnabled());
    EXPECT_EQ(field(*dialog, u"host"_s)->text(), u"db.example.ru"_s);
    EXPECT_EQ(child<QSpinBox>(*dialog, u"port"_s)->value(), 5432); // the URL names none: PostgreSQL's own
    EXPECT_EQ(field(*dialog, u"database"_s)->text(), u"kovrida"_s);
    EXPECT_EQ(field(*dialog, u"user"_s)->text(), u"office"_s);
    EXPECT_EQ(field(*dialog, u"password"_s)->text(), QString());

    field(*dialog, u"host"_s)->setFocus();
    QStringList tabbed;
    for (int i = 0; i < 6; ++i) {
        test::type(Qt::Key_Tab);
        const QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // The spin box's own line edit stands for it.
        tabbed << (qobject_cast<const QSpinBox *>(focused->parentWidget()) ? focused->parentWidget() : focused)->objectName();
    }
    EXPECT_EQ(tabbed, (QStringList{u"port"_s, u"database"_s, u"user"_s, u"password"_s, u"check"_s, u"ok"_s}));
}

TEST_F(DataSourceWindowTest, AServerChosenAtTheKeyboardIsKeptWithoutItsPasswordWhichGoesToTheKeyring)
{
    const auto dialog = open();
    test::typeLetter(u'с', Qt::AltModifier);
    ASSERT_TRUE(test::waitFor([&] { return field(*dialog, u"host"_s)->isEnabled(); }));
    const std::pair<QChar, QString> typing[] = {
        {u'а', u"db.example.ru"_s}, {u'о', u"5433"_s}, {u'б', u"kovrida"_s}, {u'ь', u"office"_s}, {u'р', u"Тайна:1"_s}};
    for (const auto &[accelerator, text] : typing) {
        test::typeLetter(accelerator, Qt::AltModifier);
        test::type(Qt::Key_A, Qt::ControlModifier);
        for (const QChar letter : text)
            test::typeLetter(letter);
    }
    test::type(Qt::Key_Return);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const QString url = u"postgresql://office@db.example.ru:5433/kovrida"_s;
    EXPECT_EQ(savedDataServer(preferences), url);
    EXPECT_EQ(keyring.read(url), std::optional(u"Тайна:1"_s));
    EXPECT_FALSE(preferencesFile().contains("Тайна"));
    EXPECT_TRUE(lastMessage().contains(kNextStart)) << lastMessage().toStdString();
}

TEST_F(DataSourceWindowTest, WithoutAKeyringThePasswordIsKeptNowhereAndPgpassIsNamed)
{
    MemoryKeyring refusing(false);
    DataSourceDialog dialog(preferences, &refusing, data.path(), box);
    typeServer(dialog, u"db.example.ru"_s, 5432, u"kovrida"_s, u"office"_s);
    field(dialog, u"password"_s)->setText(u"Тайна"_s);
    child<QPushButton>(dialog, u"ok"_s)->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(box.shown().size(), 2u);
    EXPECT_EQ(box.shown().front().icon, MessageIcon::Warning);
    EXPECT_TRUE(box.shown().front().text.contains(u"~/.pgpass"_s)) << box.shown().front().text.toStdString();
    EXPECT_TRUE(lastMessage().contains(kNextStart));
    EXPECT_EQ(savedDataServer(preferences), u"postgresql://office@db.example.ru:5432/kovrida"_s);
    EXPECT_EQ(refusing.read(savedDataServer(preferences)), std::nullopt);
    EXPECT_FALSE(preferencesFile().contains("Тайна"));
}

TEST_F(DataSourceWindowTest, AnIncompleteServerKeepsTheWindowAndEscOrTheFolderChoiceDecide)
{
    const QString kept = u"postgresql://office@db.example.ru:5432/kovrida"_s;
    saveDataServer(preferences, kept);
    {
        const auto dialog = open();
        field(*dialog, u"database"_s)->clear();
        child<QPushButton>(*dialog, u"ok"_s)->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(lastMessage(), u" Укажите адрес сервера, базу данных и пользователя."_s);
        EXPECT_EQ(QApplication::focusWidget(), field(*dialog, u"database"_s));
        test::type(Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(savedDataServer(preferences), kept);
    }
    const auto dialog = open();
    test::typeLetter(u'п', Qt::AltModifier);
    ASSERT_TRUE(test::waitFor([&] { return !field(*dialog, u"host"_s)->isEnabled(); }));
    test::type(Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(savedDataServer(preferences), QString());
    EXPECT_TRUE(lastMessage().contains(kNextStart));
}

TEST_F(DataSourceWindowTest, TheConnectionCheckSaysWhatCameOut)
{
    test::TestServer &server = test::TestServer::instance();
    const QString database = server.newDatabase().section(u'/', -1);
    const QString strangersUrl = u"postgresql://stranger@127.0.0.1:%1/%2"_s.arg(server.port()).arg(database);
    ASSERT_TRUE(keyring.store(strangersUrl, u"secret"_s));
    struct Case {
        const char *name;
        int port;
        QString database;
        QString user;
        QString typedPassword;
        QString shown;
    };
    const Case cases[] = {
        {"no server at the port", 1, database, u"stranger"_s, {}, u"Сервер базы данных недоступен"_s},
        {"a wrong typed password", server.port(), database, u"stranger"_s, u"wrong"_s, u"Сервер базы данных отклонил имя пользователя или пароль"_s},
        {"a missing database", server.port(), u"no_such_database"_s, u"kovrida"_s, {}, u"На сервере нет такой базы данных"_s},
        {"the keyring's password", server.port(), database, u"stranger"_s, {}, u"Подключение к серверу базы данных установлено"_s},
    };
    const auto dialog = open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        typeServer(*dialog, u"127.0.0.1"_s, c.port, c.database, c.user);
        field(*dialog, u"password"_s)->setText(c.typedPassword);
        const size_t before = box.shown().size();
        child<QPushButton>(*dialog, u"check"_s)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.shown().size() > before; }, kServerWaitMs));
        EXPECT_TRUE(lastMessage().contains(c.shown)) << lastMessage().toStdString();
        EXPECT_TRUE(child<QLabel>(*dialog, u"checkResult"_s)->text().contains(c.shown));
        EXPECT_TRUE(child<QPushButton>(*dialog, u"check"_s)->isEnabled());
    }
    test::saveScreenshot(*dialog, u"data_source.png"_s);
    EXPECT_EQ(savedDataServer(preferences), QString()); // a check keeps nothing
}

} // namespace
} // namespace kovrida
