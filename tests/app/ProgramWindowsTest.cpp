// The program's frame over a new data folder with every procedure registered, as the user meets it:
// windows opened from the menus, closed and opened again, and the caption that names the enterprise.
#include "app/ProcedureTable.h"
#include "framework/ui/ListWindow.h"
#include "maintenance/NewDatabase.h"
#include "shell/SettingsVariants.h"
#include "shell/Startup.h"
#include "shell/WorkingDate.h"
#include "shell/ui/MainFrame.h"
#include "store/Fields.h"
#include "tests/support/Children.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;
using test::child;

class ProgramWindowsTest : public ::testing::Test {
protected:
    ProgramWindowsTest()
    {
        const QString caption = openFrameData({store.paths, store.folder.path()}, store.messages, preferences,
                                              [](Session &session) { CreateNewBase(session, workingDate()); });
        frame = std::make_unique<MainFrame>(MainFrame::Setup{store.paths, caption, preferences, store.box, procedures, [] { return 10; }});
        registerProcedures(procedures, *frame);
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    // Chooses the menu item with that caption; the window it opened, as the only one in the frame
    // (nullptr, a failure, otherwise).
    template <typename Window>
    Window *open(const QString &caption)
    {
        for (QAction *action : frame->menuBar()->findChildren<QAction *>()) {
            if (action->text() == caption) {
                action->trigger();
                return onlyWindow<Window>();
            }
        }
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }

    QList<QMdiSubWindow *> windows() const { return child<QMdiArea>(*frame, u"windows"_s)->subWindowList(); }

    template <typename Window>
    Window *onlyWindow() const
    {
        const auto open = windows();
        EXPECT_EQ(open.size(), 1);
        if (open.size() != 1)
            return nullptr;
        auto *window = qobject_cast<Window *>(open.front()->widget());
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_TRUE(window->isVisible()) << "an empty window";
        }
        return window;
    }

    // Closes a window with its button of that object name; the frame is left without a window.
    void closeWith(QWidget &window, const QString &button) const
    {
        QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([this] { return windows().isEmpty(); })) << "the window stays in the frame";
    }

    // Highlights the row of a list whose column shows `text` (after a mark such as the current variant's).
    static void highlight(ListWindow &list, int column, const QString &text)
    {
        QAbstractItemModel *model = list.view()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, column).data().toString().trimmed().endsWith(text)) {
                list.view()->setCurrentIndex(model->index(row, column));
                return;
            }
        }
        ADD_FAILURE() << "no row " << text.toStdString();
    }

    test::StoreFixture store;
    QSettings preferences{store.folder.file(u"prefs.ini"_s), QSettings::IniFormat};
    Procedures procedures;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(ProgramWindowsTest, AWindowClosedAndOpenedAgainIsBuiltAfresh)
{
    auto *settings = open<ListWindow>(u"Настройки программы"_s);
    ASSERT_NE(settings, nullptr);
    closeWith(*settings, u"close"_s);
    settings = open<ListWindow>(u"Настройки программы"_s);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->view()->model()->rowCount(), 1);
    closeWith(*settings, u"close"_s);

    auto *erase = open<QDialog>(u"Удалить документы"_s);
    ASSERT_NE(erase, nullptr);
    closeWith(*erase, u"cancel"_s);
    auto *exportWindow = open<QDialog>(u"Экспорт данных (БД)"_s);
    ASSERT_NE(exportWindow, nullptr);
    EXPECT_EQ(exportWindow->windowTitle(), u"Сохранить данные в файл для Tessaly ?"_s);
    EXPECT_TRUE(store.box.shown().empty());
}

TEST_F(ProgramWindowsTest, TheListsOwnFunctionKeysComeBeforeTheMenusOnes)
{
    auto *archive = open<ListWindow>(u"Архив отчетов"_s);
    ASSERT_NE(archive, nullptr);
    archive->view()->setFocus();
    QTest::keyClick(archive->view(), Qt::Key_F5); // the list's refresh, not «Реестр платежек» of the menu
    QTest::keyClick(archive->view(), Qt::Key_F8); // a range pick on an empty list
    EXPECT_EQ(windows().size(), 1);
    EXPECT_EQ(store.shownMessages(), QStringList{u"Сообщение:  В текущем списке нет документов !"_s})
        << store.shownMessages().join(u'\n').toStdString();
}

TEST_F(ProgramWindowsTest, TheCaptionFollowsTheCurrentVariantAndTheEnterprisesName)
{
    EXPECT_EQ(frame->windowTitle(), u"Kovrida -> (Свои реквизиты)"_s);
    {
        auto setup = test::openTable(*store.session, "SetUp");
        ASSERT_TRUE(loadCurrentVariant(*setup));
        ASSERT_TRUE(primeNewVariant(*setup, &setup->record())); // a copy of the current variant, not current
        setup->record().setText(SET::NAME, u"Для поставщика"_s);
        setup->record().setInteger(SET::PAY_OUT_DEFAULT, 3); // "Поставщик" of the new database
        ASSERT_TRUE(setup->put());
    }

    auto *settings = open<ListWindow>(u"Настройки программы"_s);
    ASSERT_NE(settings, nullptr);
    highlight(*settings, 0, u"Для поставщика"_s);
    QTest::keyClick(settings->view(), Qt::Key_F5); // the list's own F5, not the frame's «Реестр платежек»
    EXPECT_TRUE(QTest::qWaitFor([this] { return frame->windowTitle() == u"Kovrida -> (Поставщик)"_s; }))
        << frame->windowTitle().toStdString();
    closeWith(*settings, u"close"_s);

    auto *clients = open<ListWindow>(u"Контрагенты"_s);
    ASSERT_NE(clients, nullptr);
    highlight(*clients, 1, u"Поставщик"_s);
    QTest::keyClick(clients->view(), Qt::Key_Return);
    auto *card = clients->activeForm();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));
    auto *name = card->findChildren<QPlainTextEdit *>().value(0);
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->toPlainText(), u"Поставщик"_s);
    name->selectAll();
    name->insertPlainText(u"ООО «Ясень»"_s);
    // The starter supplier's requisites are not valid: the card asks once, and "Да" keeps it as it is.
    QTest::mouseClick(child<QPushButton>(*card, u"ok"_s), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return frame->windowTitle() == u"Kovrida -> (ООО «Ясень»)"_s; }))
        << frame->windowTitle().toStdString();
    ASSERT_EQ(store.box.shown().size(), 1u) << store.shownMessages().join(u'\n').toStdString();
    EXPECT_TRUE(store.wasShown(u"Сохранить карточку как есть ?"_s));
}

} // namespace
} // namespace kovrida
