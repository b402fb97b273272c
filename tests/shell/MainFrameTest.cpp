// The main frame as the user meets it: commands by their keys, the notice for a command not there
// yet, the one-window rule, the greeting, the "&Окно" preferences applied at once and kept on exit.
#include "framework/ScriptedMessageBox.h"
#include "framework/ui/HelpViewer.h"
#include "shell/ui/GreetingWindow.h"
#include "shell/ui/MainFrame.h"
#include "tests/support/Children.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace kovrida {
namespace {

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        procedures.add(QStringLiteral("Browse_Plat"), [this](const ProcedureStart &) {
            ++plats;
            return new QLabel(QStringLiteral("Платежные документы"));
        });
        procedures.add(QStringLiteral("AskUpdate"), [this](const ProcedureStart &start) {
            silentUpdates += start.silent;
            return nullptr;
        });
    }

    std::unique_ptr<MainFrame> makeFrame(int hour = 10)
    {
        auto frame = std::make_unique<MainFrame>(MainFrame::Setup{{.dataFolder = folder.path(), .listFormatFile = folder.file(QStringLiteral("ListFormat.kvb"))},
                                                                 QStringLiteral("Kovrida"), preferences, box, procedures,
                                                                 [hour] { return hour; }});
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        return frame;
    }

    static QMdiArea *windows(const MainFrame &frame) { return test::child<QMdiArea>(frame, QStringLiteral("windows")); }
    static GreetingWindow *greeting(const MainFrame &frame) { return frame.findChild<GreetingWindow *>(QStringLiteral("greeting")); }

    QAction *menuAction(MainFrame &frame, const QString &caption)
    {
        for (QAction *action : frame.menuBar()->findChildren<QAction *>())
            if (action->text() == caption)
                return action;
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }

    test::TempFolder folder;
    QSettings preferences{folder.file(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    ScriptedMessageBox box;
    Procedures procedures;
    int plats = 0;
    int silentUpdates = 0;
};

TEST_F(MainFrameTest, ACommandWhoseProcedureIsNotThereYetSaysSo)
{
    auto frame = makeFrame();
    QTest::keyClick(frame.get(), Qt::Key_F3); // "Архив по контрагентам"
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].title, QStringLiteral("Сообщение"));
    EXPECT_EQ(box.shown()[0].text, QStringLiteral(" Команда «Архив по контрагентам» будет доступна в следующей версии программы."));
    EXPECT_TRUE(windows(*frame)->subWindowList().isEmpty());
}

TEST_F(MainFrameTest, OneWindowRuleBringsTheOpenListForward)
{
    auto frame = makeFrame();
    QTest::keyClick(frame.get(), Qt::Key_F2);
    QTest::keyClick(frame.get(), Qt::Key_F2);
    EXPECT_EQ(plats, 1);
    EXPECT_EQ(windows(*frame)->subWindowList().size(), 1);

    menuAction(*frame, QStringLiteral("Запрет повторов"))->trigger(); // rule off: a second list opens
    QTest::keyClick(frame.get(), Qt::Key_F2);
    EXPECT_EQ(windows(*frame)->subWindowList().size(), 2);

    menuAction(*frame, QStringLiteral("Запрет повторов"))->trigger(); // on again: the newest is brought forward
    windows(*frame)->subWindowList().first()->close();
    QTest::keyClick(frame.get(), Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_EQ(windows(*frame)->subWindowList().size(), 2);
    EXPECT_TRUE(box.shown().empty());
}

TEST_F(MainFrameTest, GreetingClosesAtTheFirstCommandWithoutCounting)
{
    auto frame = makeFrame(8);
    frame->greet();
    ASSERT_TRUE(greeting(*frame));
    EXPECT_EQ(greeting(*frame)->windowTitle(), QStringLiteral("Доброе утро !"));
    QTest::keyClick(frame.get(), Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_FALSE(greeting(*frame));
    EXPECT_FALSE(preferences.contains(QStringLiteral("_FlagUpdate_")));
}

TEST_F(MainFrameTest, TheTwelfthGreetingThatClosesItselfChecksForUpdatesSilently)
{
    preferences.setValue(QStringLiteral("_FlagUpdate_"), 11);
    auto frame = makeFrame(23);
    frame->greet();
    ASSERT_TRUE(greeting(*frame));
    EXPECT_EQ(greeting(*frame)->windowTitle(), QStringLiteral("Доброй ночи !"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !greeting(*frame); }, 20000)); // 7 seconds, later on a busy machine
    EXPECT_EQ(silentUpdates, 1);
    EXPECT_EQ(preferences.value(QStringLiteral("_FlagUpdate_")).toInt(), 0);
    EXPECT_TRUE(box.shown().empty());
}

TEST_F(MainFrameTest, WindowPreferencesApplyAtOnceAndAreKeptOnExit)
{
    preferences.setValue(QStringLiteral("TabStyle"), 9); // out of range: the default
    preferences.setValue(QStringLiteral("ImageBar"), 1);  // kept inverted: no bar under the icons
    auto frame = makeFrame();
    EXPECT_EQ(frame->preferences().tabStyle, 0);
    EXPECT_FALSE(frame->preferences().iconBar);
    EXPECT_TRUE(frame->statusBar()->isVisible());

    menuAction(*frame, QStringLiteral("Строка состояния"))->trigger();
    EXPECT_FALSE(frame->statusBar()->isVisible());
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].text, QStringLiteral(" Выключен показ строки состояния программы."));
    menuAction(*frame, QStringLiteral("Luna зелёный"))->trigger();
    menuAction(*frame, QStringLiteral("Вверху"))->trigger();
    EXPECT_EQ(windows(*frame)->tabPosition(), QTabWidget::South);

    frame->close();
    EXPECT_EQ(preferences.value(QStringLiteral("StatusBar")).toInt(), 0);
    EXPECT_EQ(preferences.value(QStringLiteral("MenuTheme")).toString(), QStringLiteral("XPLunaGreen"));
    EXPECT_EQ(preferences.value(QStringLiteral("TabTop")).toInt(), 0);
    EXPECT_EQ(preferences.value(QStringLiteral("ImageBar")).toInt(), 1);
    EXPECT_EQ(preferences.value(QStringLiteral("TabStyle")).toInt(), 0);
}

} // namespace
} // namespace kovrida

namespace kovrida {
namespace {

TEST_F(MainFrameTest, F1OpensTheHelpContents)
{
    auto frame = makeFrame();
    QTest::keyClick(frame.get(), Qt::Key_F1);
    auto *help = frame->findChild<HelpViewer *>();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->topic(), QStringLiteral("index.htm"));
    EXPECT_TRUE(help->notice().isEmpty());
}

// The topics the contents link to, by file name.
QSet<QString> linkedTopics(const QTextDocument &contents)
{
    QSet<QString> topics;
    for (QTextBlock block = contents.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString link = fragment.fragment().charFormat().anchorHref();
            if (!link.isEmpty())
                topics.insert(QUrl(link).fileName());
        }
    }
    return topics;
}

TEST_F(MainFrameTest, TheHelpContentsLeadToEveryTopicAndEscClosesTheHelp)
{
    auto frame = makeFrame();
    QTest::keyClick(frame.get(), Qt::Key_F1);
    QPointer<HelpViewer> help = frame->findChild<HelpViewer *>();
    ASSERT_TRUE(help);

    QStringList topics = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.htm")});
    topics.removeOne(QStringLiteral("index.htm"));
    ASSERT_GT(topics.size(), 20);
    auto *browser = test::child<QTextBrowser>(*help, QStringLiteral("browser"));
    const QSet<QString> linked = linkedTopics(*browser->document());
    for (const QString &topic : topics)
        EXPECT_TRUE(linked.contains(topic)) << "the contents do not lead to " << topic.toStdString();

    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !help; }));
}

} // namespace
} // namespace kovrida

namespace kovrida {
namespace {

TEST_F(MainFrameTest, DefaultPreferencesTakeEffectAtOnceAndAreKept)
{
    preferences.setValue(QStringLiteral("StatusBar"), 0);
    preferences.setValue(QStringLiteral("MenuTheme"), QStringLiteral("VistaBlack"));
    auto frame = makeFrame();
    EXPECT_FALSE(frame->statusBar()->isVisible());
    frame->useDefaultPreferences();
    EXPECT_TRUE(frame->statusBar()->isVisible());
    EXPECT_TRUE(menuAction(*frame, QStringLiteral("Строка состояния"))->isChecked());
    EXPECT_TRUE(menuAction(*frame, QStringLiteral("Текущая тема Windows"))->isChecked());
    EXPECT_TRUE(box.shown().empty()); // showing the defaults is not the user toggling them
    frame->close();
    EXPECT_EQ(preferences.value(QStringLiteral("StatusBar")).toInt(), 1);
    EXPECT_EQ(preferences.value(QStringLiteral("MenuTheme")).toString(), QStringLiteral("AUTO"));
}

} // namespace
} // namespace kovrida
