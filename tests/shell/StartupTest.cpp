// The first start in a new data folder: the database is made with its starter records before the
// frame opens, and the frame comes up with its caption, menus and toolbar (kept as a picture).
#include "framework/RecordMessages.h"
#include "framework/ScriptedMessageBox.h"
#include "maintenance/NewDatabase.h"
#include "shell/Startup.h"
#include "shell/WorkingDate.h"
#include "shell/ui/MainFrame.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

namespace kovrida {
namespace {

// Shows the frame as the program does and keeps its picture in build/screenshots/`name`.
QImage shownFrame(MainFrame &frame, const QString &name)
{
    // The fixed size lets the first test expect a picture of exactly 1100 by 640.
    frame.resize(1100, 640);
    frame.show();
    // Grabbing before the window is exposed could give an unpainted picture.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QImage picture = frame.grab().toImage();
    const QString file = QStringLiteral(KOVRIDA_BINARY_DIR "/screenshots/") + name;
    // Creates the screenshots folder when it does not exist, so that the save can succeed.
    QDir().mkpath(QFileInfo(file).absolutePath());
    EXPECT_TRUE(picture.save(file));
    return picture;
}

// The program's own first start: the starter records on the working date.
void starterRecords(Session &session)
{
    // A fatal assertion returns only from this helper, so a failure here does not stop the
    // openFrameData call that invoked it.
    ASSERT_EQ(CreateNewBase(session, workingDate()).outcome, NewBaseOutcome::Created);
}

TEST(Startup, FirstStartCreatesTheDatabaseAndOpensTheFrame)
{
    test::TempFolder folder;
    test::TempFolder home;
    // Pointing XDG_DATA_HOME at a temporary folder keeps the list-format file out of the real user
    // folder, and lets the test check that its path starts there.
    qputenv("XDG_DATA_HOME", home.path().toUtf8()); // the list-format file goes to the user's data folder
    ScriptedMessageBox box;
    RecordMessages messages(box);
    // Preferences live in an INI file in the temporary home, so that DateStart and DateEnd can be
    // read back without touching real settings.
    QSettings preferences(home.file(QStringLiteral("prefs.ini")), QSettings::IniFormat);

    // With --data, preparation creates RArchive in the data folder before the frame data is
    // opened.
    const StartupContext context = prepareStartup({QStringLiteral("kovrida"), QStringLiteral("--data"), folder.path()}, preferences, nullptr, box);
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("RArchive"))).isDir());
    EXPECT_TRUE(context.paths.listFormatFile.startsWith(home.path()));
    EXPECT_TRUE(context.paths.listFormatFile.endsWith(QStringLiteral("ListFormat.kvb")));
    const QString caption = openFrameData(context, messages, preferences, starterRecords);
    EXPECT_TRUE(box.shown().empty());

    // A separate session reopens the stored data: three clients, and the current variant, found
    // through "BY_CURRENT", with its starter name and CURRENTX 1.
    Session session(context.paths, messages.storeHandlers());
    Table clients(session, tableDef("Clients"));
    ASSERT_TRUE(clients.open());
    EXPECT_EQ(clients.records(), 3);
    Table setup(session, tableDef("SetUp"));
    ASSERT_TRUE(setup.open());
    setup.set(setup.key("BY_CURRENT"));
    ASSERT_TRUE(setup.next());
    EXPECT_EQ(setup.record().text(SET::NAME), QStringLiteral("Текущая настройка"));
    EXPECT_EQ(setup.record().integer(SET::CURRENTX), 1);
    EXPECT_EQ(preferences.value(QStringLiteral("DateEnd")).toLongLong(), workingDate());
    EXPECT_LE(preferences.value(QStringLiteral("DateStart")).toLongLong(), workingDate());
    // The second test shows that the "(Свои реквизиты)" suffix comes from client number 1: once
    // that client is erased, the caption becomes plain "Kovrida".
    EXPECT_EQ(caption, QStringLiteral("Kovrida -> (Свои реквизиты)"));

    Procedures procedures;
    MainFrame frame({context.paths, caption, preferences, box, procedures, [] { return 10; }});
    const QImage picture = shownFrame(frame, QStringLiteral("frame.png"));
    EXPECT_EQ(frame.windowTitle(), caption);
    QStringList menus;
    for (QAction *menu : frame.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&Файл"), QStringLiteral("&Правка"), QStringLiteral("&Документы"),
                                  QStringLiteral("Сп&равочники"), QStringLiteral("&Сервис"), QStringLiteral("&Окно"),
                                  QStringLiteral("Спра&вка")}));

    EXPECT_EQ(picture.size(), QSize(1100, 640));
    // Samples every seventh pixel along row 10. More than two distinct colours means the menu bar
    // text was actually drawn.
    std::set<QRgb> colours;
    for (int x = 0; x < picture.width(); x += 7)
        colours.insert(picture.pixel(x, 10)); // the menu bar's row holds text, not one colour
    EXPECT_GT(colours.size(), 2u);
}

} // namespace
} // namespace kovrida

namespace kovrida {
namespace {

TEST(Startup, ADefaultPayerThatIsGoneLeavesThePlainCaption)
{
    test::TempFolder folder;
    ScriptedMessageBox box;
    RecordMessages messages(box);
    QSettings preferences(folder.file(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    // Built directly instead of through prepareStartup, so the list-format file sits in the data
    // folder itself.
    const StartupContext context{{.dataFolder = folder.path(), .listFormatFile = folder.file(QStringLiteral("ListFormat.kvb"))}, folder.path()};
    ASSERT_EQ(openFrameData(context, messages, preferences, starterRecords), QStringLiteral("Kovrida -> (Свои реквизиты)"));
    {
        // The inner scope ends the session and the table before openFrameData runs again on the
        // same data.
        Session session(context.paths, messages.storeHandlers());
        Table clients(session, tableDef("Clients"));
        ASSERT_TRUE(clients.open());
        clients.record().setInteger(CLI::NOMER, 1);
        ASSERT_TRUE(clients.get(clients.key("BY_NUMBER")));
        ASSERT_TRUE(clients.erase());
    }
    EXPECT_EQ(openFrameData(context, messages, preferences, starterRecords), QStringLiteral("Kovrida"));
}

} // namespace
} // namespace kovrida

namespace kovrida {
namespace {

TEST(Startup, OnAServerTheNewBaseIsMadeThereOnceAndTheCaptionNamesTheServer)
{
    test::TempFolder folder;
    test::TempFolder home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    ScriptedMessageBox box;
    RecordMessages messages(box);
    QSettings preferences(home.file(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    // newDatabase gives a connection string whose last '/' section is the database name that the
    // caption shows.
    const QString server = test::TestServer::instance().newDatabase();
    const StartupContext context =
        prepareStartup({QStringLiteral("kovrida"), QStringLiteral("--data"), folder.path(), QStringLiteral("--server"), server}, preferences, nullptr, box);
    EXPECT_EQ(context.paths.server, server);
    NewBaseOutcome made = NewBaseOutcome::Failed;
    // Records the outcome instead of asserting it, so the second start can show NotEmpty.
    const auto newBase = [&made](Session &session) { made = CreateNewBase(session, workingDate()).outcome; };

    const QString caption = openFrameData(context, messages, preferences, newBase);
    EXPECT_EQ(made, NewBaseOutcome::Created);
    const QString place = QStringLiteral("127.0.0.1:%1/%2").arg(test::TestServer::instance().port()).arg(server.section(u'/', -1));
    EXPECT_EQ(caption, QStringLiteral("Kovrida [сервер %1] -> (Свои реквизиты)").arg(place));
    // With a server, nothing of the data is written to the data folder.
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("plat.dat")))); // nothing of the data in the folder
    EXPECT_EQ(openFrameData(context, messages, preferences, newBase), caption);
    EXPECT_EQ(made, NewBaseOutcome::NotEmpty); // the second start finds the base there
    EXPECT_TRUE(box.shown().empty());

    Procedures procedures;
    MainFrame frame({context.paths, caption, preferences, box, procedures, [] { return 10; }});
    shownFrame(frame, QStringLiteral("frame-server.png"));
    EXPECT_EQ(frame.windowTitle(), caption);
}

} // namespace
} // namespace kovrida
