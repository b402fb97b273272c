// The window of the update check: a package is installed (opened with the desktop's handler, the
// program then closed) only when its SHA-256 matches the version file's; otherwise the user is told
// where it is and that it was not checked.
#include "framework/ScriptedMessageBox.h"
#include "shell/ui/AskUpdateWindow.h"
#include "tests/support/Children.h"
#include "tests/support/Keyboard.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kovrida::test {
namespace {

const QByteArray kPackage = "the installation package";

class AskUpdateWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("no_proxy", "127.0.0.1");
        server.serve(u"/files/kovrida.deb"_s, {200, kPackage});
    }

    std::unique_ptr<AskUpdateWindow> window(const QByteArray &sha256)
    {
        UpdateServices services;
        services.box = &box;
        services.temporaryFolder = folder.path() + u'/';
        services.install = [this](const QString &path) {
            installed.push_back(path);
            return true;
        };
        services.closeProgram = [this] { ++closed; };
        services.chooseFile = [this](const QString &fileName) { return folder.file(fileName); };
        const ProgramUpdate update{u"127.0.0.1"_s, server.url(u"/files/kovrida.deb"_s), dayNumberFromDate(QDate(2027, 1, 20)), sha256};
        return std::make_unique<AskUpdateWindow>(update, dayNumberFromDate(QDate(2026, 12, 12)), std::move(services));
    }
    // Presses "Выполнить операцию" and waits until the window closes.
    void perform(AskUpdateWindow &ask)
    {
        showActive(ask);
        child<QPushButton>(ask, u"perform"_s)->click();
        ASSERT_TRUE(waitFor([&] { return ask.result() == QDialog::Accepted; }));
    }

    LocalHttpServer server;
    TempFolder folder;
    ScriptedMessageBox box;
    std::vector<QString> installed;
    int closed = 0;
};

TEST_F(AskUpdateWindowTest, AMatchingPackageIsInstalledAndTheProgramClosed)
{
    const auto ask = window(QCryptographicHash::hash(kPackage, QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(child<QLabel>(*ask, u"availableDate"_s)->text(), u"20.01.2027"_s);
    EXPECT_TRUE(child<QRadioButton>(*ask, u"install"_s)->isChecked());
    const QString folderShots = QStringLiteral(KOVRIDA_BINARY_DIR) + u"/screenshots"_s;
    QDir().mkpath(folderShots);
    showActive(*ask);
    ask->grab().save(folderShots + u"/AskUpdate.png"_s);

    perform(*ask);

    ASSERT_EQ(box.shown().size(), 1u); // the question before the download, answered yes
    EXPECT_EQ(box.shown().front().title, u"Вопрос ..."_s);
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_TRUE(installed.front().endsWith(u".deb"_s));
    QFile package(installed.front());
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    EXPECT_EQ(package.readAll(), kPackage);
    EXPECT_EQ(closed, 1);
}

TEST_F(AskUpdateWindowTest, AMismatchingOrUncheckedPackageIsNotOpened)
{
    struct Case {
        const char *name;
        QByteArray sha256;
        QString says;
    };
    const Case cases[] = {
        {"mismatching", QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex(), u"не совпадает"_s},
        {"without a checksum", {}, u"Файл не проверен"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto ask = window(c.sha256);
        const std::size_t before = box.shown().size();
        perform(*ask);
        ASSERT_EQ(box.shown().size(), before + 2);
        const QString message = box.shown().back().text;
        EXPECT_TRUE(message.contains(c.says)) << message.toStdString();
        EXPECT_TRUE(message.contains(u"Установка не запущена"_s)) << message.toStdString();
        EXPECT_TRUE(message.contains(folder.path())) << message.toStdString();
    }
    EXPECT_EQ(installed, std::vector<QString>{});
    EXPECT_EQ(closed, 0);
}

TEST_F(AskUpdateWindowTest, TheFirstChoiceKeepsThePackageWhereTheUserSaid)
{
    const auto ask = window(QCryptographicHash::hash(kPackage, QCryptographicHash::Sha256).toHex());
    child<QRadioButton>(*ask, u"downloadOnly"_s)->setChecked(true);
    perform(*ask);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_TRUE(box.shown().front().text.contains(folder.file(u"kovrida.deb"_s))) << box.shown().front().text.toStdString();
    EXPECT_TRUE(QFile::exists(folder.file(u"kovrida.deb"_s)));
    EXPECT_EQ(installed, std::vector<QString>{});
}

} // namespace
} // namespace kovrida::test
