#include "shell/ui/MainFrame.h"

#include "framework/MessageBox.h"
#include "framework/ui/HelpViewer.h"
#include "framework/ui/ProcedureSession.h"
#include "shell/Greeting.h"
#include "shell/ui/GreetingWindow.h"
#include "shell/ui/MailProcedures.h"
#include "shell/ui/MenuStyle.h"
#include "shell/ui/SettingsProcedures.h"
#include "store/Dictionary.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace kovrida {

namespace {

const QString kMessageTitle = QStringLiteral("Сообщение");

// The toolbar's pictures, in the order of its buttons.
const QStyle::StandardPixmap kToolbarIcons[] = {
    QStyle::SP_FileDialogDetailedView, QStyle::SP_ArrowUp, QStyle::SP_DirHomeIcon, QStyle::SP_FileDialogListView,
    QStyle::SP_DirOpenIcon, QStyle::SP_FileDialogInfoView, QStyle::SP_DirIcon, QStyle::SP_FileIcon,
    QStyle::SP_DriveNetIcon, QStyle::SP_ComputerIcon, QStyle::SP_DialogApplyButton, QStyle::SP_BrowserReload,
    QStyle::SP_DesktopIcon, QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion,
};

// Tab bars of the open windows in each tab style: the default, black and white, coloured, square, framed.
const QString kTabStyles[] = {
    QString(),
    QStringLiteral("QTabBar::tab { background: white; color: black; border: 1px solid black; padding: 3px 8px; }"
                   "QTabBar::tab:selected { background: black; color: white; }"),
    QStringLiteral("QTabBar::tab { background: #dde8f8; padding: 3px 8px; } QTabBar::tab:selected { background: #ffd27f; }"),
    QStringLiteral("QTabBar::tab { border: 1px solid gray; border-radius: 0; padding: 3px 8px; }"),
    QStringLiteral("QTabBar::tab { border: 2px groove gray; padding: 3px 8px; margin: 1px; }"),
};

} // namespace

MainFrame::MainFrame(Setup setup)
    : mSetup(std::move(setup)), mPreferences(FramePreferences::load(mSetup.preferences)), mWindows(new QMdiArea(this)),
      mHint(new QLabel(this))
{
    mHint->setObjectName(QStringLiteral("hint"));
    statusBar()->addWidget(mHint, 1);
    showHint();
    setWindowTitle(mSetup.caption);
    mWindows->setObjectName(QStringLiteral("windows"));
    setCentralWidget(mWindows);
    mWindows->setTabsClosable(true);
    createMenus();
    createToolBar();
    createTrayIcon();
    applyPreferences();
    resize(1024, 700);
}

MainFrame::~MainFrame()
{
    // The windows go first (those closed a moment ago too), while the frame they report to (closing,
    // writing records) is whole.
    const QList<QMdiSubWindow *> windows = findChildren<QMdiSubWindow *>();
    for (const QPointer<QMdiSubWindow> &window : std::vector<QPointer<QMdiSubWindow>>(windows.begin(), windows.end()))
        delete window;
}

QAction *MainFrame::commandAction(const Command &command, QObject *parent)
{
    auto *action = new QAction(command.caption, parent);
    if (!command.shortcut.isEmpty())
        action->setShortcut(QKeySequence(command.shortcut));
    if (command.procedure == kHelpContentsProcedure)
        action->setShortcutContext(Qt::WidgetShortcut); // F1 is the open window's own help first: see keyPressEvent
    connect(action, &QAction::triggered, this, [this, command] { give(command); });
    return action;
}

void MainFrame::createMenus()
{
    const auto addMenu = [this](const Menu &menu) {
        QMenu *qmenu = menuBar()->addMenu(menu.title);
        for (const Command &command : menu.commands) {
            if (command.isSeparator())
                qmenu->addSeparator();
            else
                qmenu->addAction(commandAction(command, qmenu));
        }
    };
    for (const Menu &menu : commandMenus())
        addMenu(menu);
    createWindowMenu();
    addMenu(helpMenu());
}

QAction *MainFrame::preferenceAction(QMenu *menu, const QString &caption, bool FramePreferences::*flag)
{
    QAction *action = menu->addAction(caption);
    action->setCheckable(true);
    action->setChecked(mPreferences.*flag);
    connect(action, &QAction::toggled, this, [this, flag](bool on) {
        mPreferences.*flag = on;
        applyPreferences();
    });
    mPreferenceActions.emplace_back(action, flag);
    return action;
}

void MainFrame::createWindowMenu()
{
    QMenu *menu = menuBar()->addMenu(QStringLiteral("&Окно"));
    menu->addAction(commandAction({QStringLiteral("По умолчанию"), {}, QStringLiteral("ResetPreferences"), {}}, menu));
    menu->addAction(commandAction({QStringLiteral("Электронная почта"), {}, QString::fromLatin1(kSetupMailProcedure), {}}, menu));
    menu->addAction(commandAction({QStringLiteral("Источник данных"), {}, QString::fromLatin1(kSetupDataSourceProcedure), {}}, menu));
    menu->addSeparator();
    preferenceAction(menu, QStringLiteral("Кнопки в меню"), &FramePreferences::menuButtons);
    preferenceAction(menu, QStringLiteral("Плоские кнопки"), &FramePreferences::flatButtons);
    QAction *status = preferenceAction(menu, QStringLiteral("Строка состояния"), &FramePreferences::statusBar);
    connect(status, &QAction::toggled, this, [this](bool on) {
        notify(QStringLiteral(" ") + (on ? QStringLiteral("Включен") : QStringLiteral("Выключен")) +
               QStringLiteral(" показ строки состояния программы."));
    });
    preferenceAction(menu, QStringLiteral("Прокрутка"), &FramePreferences::scrollMenus);
    preferenceAction(menu, QStringLiteral("В область уведомлений"), &FramePreferences::softTray);
    preferenceAction(menu, QStringLiteral("Запрет повторов"), &FramePreferences::oneWindowRule);

    QMenu *themes = menu->addMenu(QStringLiteral("Стиль меню"));
    auto *themeGroup = new QActionGroup(themes);
    for (const MenuTheme &theme : menuThemes()) {
        QAction *action = themes->addAction(theme.caption);
        action->setCheckable(true);
        action->setChecked(theme.stored == mPreferences.menuTheme);
        themeGroup->addAction(action);
        mThemeActions.emplace_back(action, theme.stored);
        connect(action, &QAction::triggered, this, [this, stored = theme.stored] {
            mPreferences.menuTheme = stored;
            applyPreferences();
        });
    }
    preferenceAction(menu, QStringLiteral("Полоса под иконками"), &FramePreferences::iconBar);
    preferenceAction(menu, QStringLiteral("Разделитель по всей ширине"), &FramePreferences::fullSeparator);
    preferenceAction(menu, QStringLiteral("3D разделитель"), &FramePreferences::separator3D);
    preferenceAction(menu, QStringLiteral("Вертикальная линия"), &FramePreferences::verticalLine);
    preferenceAction(menu, QStringLiteral("Белый фон"), &FramePreferences::whiteBackground);
    menu->addSeparator();
    QMenu *taskBar = menu->addMenu(QStringLiteral("Панель задач"));
    preferenceAction(taskBar, QStringLiteral("Включить"), &FramePreferences::taskBar);
    preferenceAction(taskBar, QStringLiteral("Вверху"), &FramePreferences::tabsOnTop);
    auto *styleGroup = new QActionGroup(taskBar);
    for (int style = 0; style < tabStyleCaptions().size(); ++style) {
        QAction *action = taskBar->addAction(tabStyleCaptions().at(style));
        action->setCheckable(true);
        action->setChecked(style == mPreferences.tabStyle);
        styleGroup->addAction(action);
        mTabStyleActions.push_back(action);
        connect(action, &QAction::triggered, this, [this, style] {
            mPreferences.tabStyle = style;
            applyPreferences();
        });
    }
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("&Заголовки")), &QAction::triggered, mWindows, &QMdiArea::tileSubWindows);
    connect(menu->addAction(QStringLiteral("&Каскад")), &QAction::triggered, mWindows, &QMdiArea::cascadeSubWindows);
    connect(menu->addAction(QStringLiteral("&Упорядочить")), &QAction::triggered, this, &MainFrame::arrangeMinimized);
}

void MainFrame::createToolBar()
{
    mToolBar = addToolBar(QStringLiteral("Панель инструментов"));
    mToolBar->setObjectName(QStringLiteral("commands"));
    const auto &buttons = toolbarCommands();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QAction *action = commandAction(buttons[i], mToolBar);
        action->setShortcut(QKeySequence()); // the menus own the shortcuts
        action->setIcon(style()->standardIcon(kToolbarIcons[i % std::size(kToolbarIcons)]));
        action->setToolTip(buttons[i].caption);
        mToolBar->addAction(action);
    }
}

void MainFrame::createTrayIcon()
{
    mTray = new QSystemTrayIcon(style()->standardIcon(QStyle::SP_ComputerIcon), this);
    mTray->setToolTip(kProgramName);
    auto *menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("Открыть")), &QAction::triggered, this, [this] {
        showNormal();
        activateWindow();
    });
    connect(menu->addAction(QStringLiteral("Выход")), &QAction::triggered, this, &QWidget::close);
    mTray->setContextMenu(menu);
    connect(mTray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) {
            showNormal();
            activateWindow();
        }
    });
    if (QSystemTrayIcon::isSystemTrayAvailable())
        mTray->show();
}

void MainFrame::applyPreferences()
{
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, !mPreferences.menuButtons);
    mWindows->setViewMode(mPreferences.taskBar ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
    mWindows->setTabPosition(mPreferences.tabsOnTop ? QTabWidget::North : QTabWidget::South);
    mWindows->setTabShape(mPreferences.tabStyle == 3 ? QTabWidget::Triangular : QTabWidget::Rounded);
    for (QTabBar *bar : mWindows->findChildren<QTabBar *>())
        bar->setStyleSheet(kTabStyles[mPreferences.tabStyle]);
    for (QToolButton *button : mToolBar->findChildren<QToolButton *>())
        button->setAutoRaise(mPreferences.flatButtons);
    statusBar()->setVisible(mPreferences.statusBar);
    menuBar()->setStyleSheet(menuStyleSheet(mPreferences));
}

void MainFrame::showHint()
{
    if (mSetup.hint)
        mHint->setText(mSetup.hint());
}

void MainFrame::useDefaultPreferences()
{
    mPreferences = FramePreferences();
    applyPreferences();
    showPreferencesInMenu();
}

void MainFrame::showPreferencesInMenu()
{
    for (const auto &[action, flag] : mPreferenceActions) {
        const QSignalBlocker quiet(action); // showing is not toggling: no message, no second apply
        action->setChecked(mPreferences.*flag);
    }
    for (const auto &[action, stored] : mThemeActions)
        action->setChecked(stored == mPreferences.menuTheme);
    for (std::size_t style = 0; style < mTabStyleActions.size(); ++style)
        mTabStyleActions[style]->setChecked(static_cast<int>(style) == mPreferences.tabStyle);
}

void MainFrame::notify(const QString &text)
{
    mSetup.box.show({kMessageTitle, text, MessageIcon::Information, {}, 0});
}

void MainFrame::give(const Command &command)
{
    if (mGreeting)
        mGreeting->dismiss(); // the first command closes the greeting
    startProcedure(command, false);
}

void MainFrame::startProcedure(const Command &command, bool silent)
{
    if (command.procedure == kExitProcedure || command.procedure == kHelpContentsProcedure || command.procedure == kOpenAddressProcedure ||
        command.procedure == kPrinterSetupProcedure || command.procedure == kEditProcedure) {
        doFrameAction(command);
        return;
    }
    const ProcedureFactory *factory = mSetup.procedures.find(command.procedure);
    if (!factory) {
        if (!silent)
            notify(QStringLiteral(" Команда «%1» будет доступна в следующей версии программы.").arg(command.caption));
        return;
    }
    const QString name = command.procedure + (command.argument.isEmpty() ? QString() : u' ' + command.argument);
    // A window closed a moment ago (hidden, not yet deleted) is no longer open: it is built afresh.
    auto *open = qobject_cast<QMdiSubWindow *>(mOpenWindows.windowToBringForward(name, mPreferences.oneWindowRule));
    if (open && !open->isHidden()) {
        open->showNormal();
        mWindows->setActiveSubWindow(open);
        return;
    }
    QWidget *content = (*factory)({command.argument, mSetup.paths, mSetup.box, this, silent,
                                   [this](const TableDef &table) { noteWritten(table); }});
    if (!content) {
        showHint();
        return;
    }
    QMdiSubWindow *window = mWindows->addSubWindow(content);
    window->setAttribute(Qt::WA_DeleteOnClose);
    mOpenWindows.opened(name, window, mPreferences.oneWindowRule);
    // A procedure's dialog that finishes («Закрыть», «Нет», Esc, done) takes its frame window along.
    if (auto *dialog = qobject_cast<QDialog *>(content))
        connect(dialog, &QDialog::finished, window, &QMdiSubWindow::close);
    connect(window, &QObject::destroyed, this, [this, name, window] {
        mOpenWindows.closed(name, window);
        showHint();
    });
    window->show();
    mWindows->setActiveSubWindow(window);
}

void MainFrame::noteWritten(const TableDef &table)
{
    if (mCaptionRefreshDue || (&table != &tableDef("Clients") && &table != &tableDef("SetUp")))
        return;
    mCaptionRefreshDue = true;
    QMetaObject::invokeMethod(this, &MainFrame::refreshCaption, Qt::QueuedConnection);
}

void MainFrame::refreshCaption()
{
    mCaptionRefreshDue = false;
    ProcedureSession store({{}, mSetup.paths, mSetup.box, this});
    setWindowTitle(frameCaption(store.session()));
    showHint();
}

void MainFrame::doFrameAction(const Command &command)
{
    if (command.procedure == kExitProcedure) {
        close();
    } else if (command.procedure == kHelpContentsProcedure) {
        showHelp(this, QStringLiteral("index.htm"));
    } else if (command.procedure == kOpenAddressProcedure) {
        QDesktopServices::openUrl(QUrl(command.argument));
    } else if (command.procedure == kPrinterSetupProcedure) {
        QPrinter printer;
        QPageSetupDialog(&printer, this).exec();
    } else if (command.procedure == kEditProcedure) {
        if (QWidget *focused = QApplication::focusWidget())
            QMetaObject::invokeMethod(focused, command.argument.toLatin1().constData());
    }
}

void MainFrame::arrangeMinimized()
{
    int x = 0;
    for (QMdiSubWindow *window : mWindows->subWindowList()) {
        if (!window->isMinimized())
            continue;
        window->move(x, mWindows->viewport()->height() - window->height());
        x += window->width();
    }
}

void MainFrame::greet()
{
    mGreeting = new GreetingWindow(mSetup.hour(), this);
    mGreeting->setObjectName(QStringLiteral("greeting"));
    connect(mGreeting, &GreetingWindow::addressClicked, this, [] { QDesktopServices::openUrl(QUrl(kMakerSite)); });
    connect(mGreeting, &GreetingWindow::closedByItself, this, [this] {
        if (countStartForUpdateCheck(mSetup.preferences))
            startProcedure({QStringLiteral("Проверка обновлений"), {}, QStringLiteral("AskUpdate"), QStringLiteral("0")}, true);
    });
    mGreeting->move(geometry().center() - mGreeting->rect().center());
    mGreeting->show();
}

void MainFrame::keyPressEvent(QKeyEvent *event)
{
    // A window inside the frame answers F1 with its own topic; F1 that reaches the frame opens the contents.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        give({QStringLiteral("Вызов справки"), {}, kHelpContentsProcedure, {}});
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainFrame::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && mPreferences.softTray && mTray->isVisible())
        hide(); // the icon in the notification area brings it back
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    mWindows->closeAllSubWindows();
    if (!mWindows->subWindowList().isEmpty()) {
        event->ignore(); // a window refused to close (unsaved changes the user kept)
        return;
    }
    if (mGreeting)
        mGreeting->dismiss();
    mPreferences.save(mSetup.preferences);
    mSetup.preferences.sync();
    mTray->hide();
    event->accept();
}

} // namespace kovrida
