// The import windows of the bank directory as a user meets them: the file dialog of the file import
// and what the Internet import says when it finds nothing.
#include "directories/ui/BikImportCommands.h"
#include "directories/ui/BikImportWindow.h"
#include "directories/ui/BikListWindow.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kovrida::test {
namespace {

using namespace Qt::StringLiterals;

class BikImportWindowTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("no_proxy", "127.0.0.1"); }

    // Starts the Internet import over `first` and `second`; the text of the message it ends with.
    QString importFromInternet(const QString &first, const QString &second)
    {
        // The window is built on the fixture's paths and message box, and on a temporary folder of
        // its own that is removed with the fixture.
        BikImportWindow window(store.paths, store.box, temporary.path());
        window.prepareInternet({first, second}, 1);
        window.open();
        // Waits for the import to end. qWaitFor gives up after its default timeout, and the
        // expectation then fails without stopping the helper.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isRunning(); }));
        EXPECT_FALSE(window.isVisible()) << "the window closes when there is nothing to import";
        // The text of the last message the box showed. It is empty when none was shown, so the
        // callers' comparisons still fail with a readable value.
        return store.box.shown().empty() ? QString() : store.box.shown().back().text;
    }

    StoreFixture store;
    // Built from the fixture's session, messages and box. It is declared after `store`, so `store`
    // is constructed first, because members are initialised in the order they are declared.
    WindowContext context{*store.session, store.messages, store.box};
    TempFolder temporary;
};

TEST_F(BikImportWindowTest, WithoutANetworkTheInternetImportBlamesTheConnection)
{
    // The same address is used for both servers, so both attempts fail in the same way and the
    // message names that address.
    const QString refused = refusedAddress();

    const QString shown = importFromInternet(refused, refused);

    // The message starts with the window's own wording and ends with the failure text of the
    // transfer; both parts are checked.
    EXPECT_TRUE(shown.startsWith(u" Не удалось подключиться к серверам программы в сети Internet:| 127.0.0.1: "_s))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"Failed to connect to 127.0.0.1"_s)) << shown.toStdString();
}

TEST_F(BikImportWindowTest, AServerWithoutTheDirectorySaysSo)
{
    // Only the first server answers, and with 404; the second refuses. The test expects the
    // not-found message, so a server that answers without the directory decides the text over a
    // refused one.
    LocalHttpServer server; // every path gets 404

    EXPECT_EQ(importFromInternet(server.url(u"/one"_s), refusedAddress()),
              u" На серверах в сети Internet отсутствует справочник БИК !"_s);
}

// What the file dialog showed when it opened; it then chooses `file` (or is cancelled, when empty).
struct DialogSeen {
    QString filter;
    QString folder;
};

// Arms a zero-delay timer whose handler runs inside the modal loop of the file dialog that the
// click opens, and which would otherwise block the test. The handler waits for the dialog under
// `parent`, records its filter and folder into `seen`, then chooses `file` or cancels. `parent`
// and `seen` are captured by reference, so both must outlive the dialog.
void answerFileDialog(QWidget &parent, const QString &file, DialogSeen &seen)
{
    QTimer::singleShot(0, &parent, [&parent, file, &seen] {
        QFileDialog *dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = parent.findChild<QFileDialog *>()) != nullptr; }));
        seen = {dialog->selectedNameFilter(), dialog->directory().absolutePath()};
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept(); // as " Открыть" would
    });
}

TEST_F(BikImportWindowTest, TheFileDialogOpensOnTheBankOfRussiaFileInTheFolderChosenLast)
{
    TempFolder settings;
    // User settings go to a fresh folder, so the folder remembered from one run of the dialog is
    // only the one chosen in this test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    TempFolder downloads;
    const QString chosen = downloads.file(u"ED807.xml"_s);
    // Opening the file for writing creates it empty, so the dialog has an existing file to select.
    QFile(chosen).open(QIODevice::WriteOnly);
    BikListWindow window(context);
    ASSERT_TRUE(window.start());
    QPushButton *fromFile = nullptr;
    for (QPushButton *button : window.findChildren<QPushButton *>())
        if (button->text() == u" Загрузить из файла"_s)
            fromFile = button;
    ASSERT_NE(fromFile, nullptr);

    DialogSeen first;
    // The handler is armed before the click, because the click does not return until the modal
    // dialog closes.
    answerFileDialog(window, chosen, first);
    QTest::mouseClick(fromFile, Qt::LeftButton);
    EXPECT_EQ(first.filter, u"Справочник Банка России ED807 (*.xml *.zip)"_s);
    // The QPointer becomes null once the import window is deleted, which the wait below relies on
    // after the window is rejected.
    const QPointer<BikImportWindow> import = window.findChild<BikImportWindow *>();
    ASSERT_FALSE(import.isNull()) << "the chosen file goes to the import window";
    import->reject();
    // The import window must really be gone, so the second click does not find a leftover one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return import.isNull(); }));

    DialogSeen second;
    // An empty file name cancels the dialog, so this round only records where the dialog opens.
    answerFileDialog(window, {}, second);
    QTest::mouseClick(fromFile, Qt::LeftButton);
    // The second dialog opens in the folder of the file chosen in the first round, and keeps the
    // same filter.
    EXPECT_EQ(second.folder, QDir(downloads.path()).absolutePath());
    EXPECT_EQ(second.filter, first.filter);
}

} // namespace
} // namespace kovrida::test
