// Every main window of the program on the screen of a common office laptop (1366×768): the frame,
// every list and procedure window the menus open, every form, the settings and the dialogs of the
// procedures. None is larger than the screen (or than the frame's window area, for the windows
// inside it), no button lies outside its window, on any tab page, and a form made smaller still
// shows its buttons. The pictures are saved under screenshots/ in the build folder to be looked at.
#include "app/ProcedureTable.h"
#include "app/ProgramLookups.h"
#include "directories/ui/ClientForm.h"
#include "directories/ui/ProjectForm.h"
#include "framework/ui/Procedures.h"
#include "maintenance/NewDatabase.h"
#include "output/ui/DayCounterDialog.h"
#include "payments/ui/NewOrder.h"
#include "payments/ui/OrderSettings.h"
#include "payments/ui/PlatForm.h"
#include "payments/ui/RemarkForm.h"
#include "payments/ui/WorkingDateDialog.h"
#include "shell/CommandMap.h"
#include "shell/WorkingDate.h"
#include "shell/ui/MainFrame.h"
#include "shell/ui/SetupForm.h"
#include "tests/support/Children.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include <set>

namespace kovrida {
namespace {

using namespace Qt::StringLiterals;

constexpr QSize kLaptopScreen(1366, 768);
// A smaller window than the screen allows, as a user may make a form to see another window beside it.
constexpr QSize kSmallerWindow(700, 400);
// A frame made smaller than the screen, as on a netbook.
constexpr QSize kSmallerFrame(1024, 600);
constexpr DayNumber kWorkingDay = 82272; // 30.03.2026

// The procedures of the menus that show a modal dialog of their own; their dialogs are checked apart.
const std::set<QString> kModalProcedures{u"AskCurDate"_s, u"Report_Plat"_s, u"Report_PlatAll"_s, u"Report_PlatAllV"_s,
                                         u"Import_Statement"_s};

QString screenshotFolder()
{
    const QString folder = QStringLiteral(KOVRIDA_BINARY_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    return folder;
}

// Whether the button stands in a scrolled area, where the user reaches it by scrolling.
bool scrolled(const QWidget &button, const QWidget &window)
{
    for (const QWidget *above = button.parentWidget(); above && above != &window; above = above->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(above))
            return true;
    return false;
}

void expectButtonsInside(const QWidget &window)
{
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(&window) || scrolled(*button, window))
            continue;
        const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window.rect().contains(place))
            << "button «" << button->text().toStdString() << "» (" << button->objectName().toStdString() << ") at "
            << place.x() << "," << place.y() << " " << place.width() << "x" << place.height() << " outside "
            << window.width() << "x" << window.height();
    }
}

// Checks the window as it stands within `room` on every tab page, and saves a picture of `shown`
// (the window itself, or the frame around it) for each page.
void expectFits(QWidget &window, QSize room, const QString &name, QWidget *shown = nullptr)
{
    SCOPED_TRACE(name.toStdString());
    QCoreApplication::processEvents();
    EXPECT_LE(window.width(), room.width());
    EXPECT_LE(window.height(), room.height());
    const auto save = [&](const QString &file) {
        EXPECT_TRUE((shown ? shown : &window)->grab().save(screenshotFolder() + u'/' + file + u".png"_s)) << file.toStdString();
    };
    expectButtonsInside(window);
    save(name);
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(&window))
            continue;
        for (int page = 1; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            SCOPED_TRACE(tabs->tabText(page).toStdString());
            expectButtonsInside(window);
            save(name + u"-tab"_s + QString::number(page + 1));
        }
        tabs->setCurrentIndex(0);
    }
}

// A form (a top-level dialog) as it opens on the screen, then made smaller by the user.
void expectFormFits(QWidget &form, const QString &name)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    expectFits(form, form.screen()->availableGeometry().size(), name);
    form.resize(kSmallerWindow);
    expectFits(form, kSmallerWindow, name + u"-smaller"_s);
}

class WindowSizesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), kLaptopScreen) << "run with the screen of Laptop1366x768.json";
        programWorkingDate().set(kWorkingDay);
        ASSERT_EQ(CreateNewBase(*store.session, kWorkingDay).outcome, NewBaseOutcome::Created);
        frame = std::make_unique<MainFrame>(MainFrame::Setup{store.paths, u"Kovrida"_s, preferences, store.box, procedures, [] { return 10; }});
        registerProcedures(procedures, *frame);
        frame->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    WindowContext context() { return {*store.session, store.messages, store.box}; }

    // Opens every window of the menus in turn and checks it within the frame's window area (or on
    // the screen, for one of its own); `suffix` tells the pictures of this frame size apart.
    void expectMenuWindowsFit(const QString &suffix)
    {
        auto *area = test::child<QMdiArea>(*frame, u"windows"_s);
        ASSERT_NE(area, nullptr);
        int checked = 0;
        for (const Menu &menu : commandMenus())
            for (const Command &command : menu.commands) {
                if (command.isSeparator() || !procedures.find(command.procedure) || kModalProcedures.contains(command.procedure))
                    continue;
                const QWidgetList before = QApplication::topLevelWidgets();
                frame->give(command);
                QCoreApplication::processEvents();
                const QString name = command.procedure + command.argument + suffix;
                if (QMdiSubWindow *window = area->activeSubWindow()) {
                    expectFits(*window, area->viewport()->size(), name, frame.get());
                    window->close();
                    ++checked;
                }
                for (QWidget *opened : QApplication::topLevelWidgets())
                    if (opened->isVisible() && !before.contains(opened)) { // a window of its own (the day counter)
                        expectFits(*opened, opened->screen()->availableGeometry().size(), name);
                        opened->close();
                        ++checked;
                    }
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        EXPECT_GT(checked, 0);
    }

    test::StoreFixture store;
    QSettings preferences{store.folder.file(u"prefs.ini"_s), QSettings::IniFormat};
    Procedures procedures;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(WindowSizesTest, TheFrameFitsTheScreen)
{
    EXPECT_LE(frame->minimumSizeHint().width(), kLaptopScreen.width());
    EXPECT_LE(frame->minimumSizeHint().height(), kLaptopScreen.height());
    expectFits(*frame, kLaptopScreen, u"frame"_s);
}

TEST_F(WindowSizesTest, EveryWindowOfTheMenusFitsTheFrame)
{
    expectMenuWindowsFit({});
}

TEST_F(WindowSizesTest, EveryWindowOfTheMenusStaysUsableInASmallerFrame)
{
    frame->showNormal();
    frame->resize(kSmallerFrame);
    QCoreApplication::processEvents();
    expectMenuWindowsFit(u"-smaller"_s);
}

TEST_F(WindowSizesTest, EveryFormFitsTheScreenAndShrinks)
{
    {
        ClientForm card(context(), FormRequest::Insert, frame.get());
        ASSERT_TRUE(card.start(nullptr));
        expectFormFits(card, u"ClientForm"_s);
    }
    {
        ProjectForm project(context(), FormRequest::Insert, DateDialogContext{kWorkingDay}, frame.get());
        ASSERT_TRUE(project.start(nullptr));
        expectFormFits(project, u"ProjectForm"_s);
    }
    {
        RemarkForm remark(context(), FormRequest::Insert, frame.get());
        ASSERT_TRUE(remark.start(nullptr));
        expectFormFits(remark, u"RemarkForm"_s);
    }
    {
        SetupForm settings(context(), FormRequest::Insert, frame.get());
        ASSERT_TRUE(settings.start(nullptr));
        expectFormFits(settings, u"SetupForm"_s);
    }
}

TEST_F(WindowSizesTest, ThePaymentOrderAndTheWorkingDateFitTheScreen)
{
    auto plat = test::openTable(*store.session, "Plat");
    ASSERT_TRUE(numberNewOrder(*plat, kWorkingDay));
    {
        PlatForm order(context(), *plat, FormRequest::Insert, loadOrderSettings(*store.session, kWorkingDay), programLookups(context()), frame.get());
        order.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&order));
        expectFits(order, order.screen()->availableGeometry().size(), u"PlatForm"_s);
        order.reject();
    }
    WorkingDateDialog date(programWorkingDate(), DateDialogContext{kWorkingDay}, store.box, frame.get());
    date.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&date));
    expectFits(date, date.screen()->availableGeometry().size(), u"WorkingDateDialog"_s);
}

} // namespace
} // namespace kovrida
