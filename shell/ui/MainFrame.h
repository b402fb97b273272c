#pragma once

#include "shell/CommandMap.h"
#include "shell/FrameCaption.h"
#include "shell/FramePreferences.h"
#include "shell/OpenWindows.h"
#include "shell/ui/GreetingWindow.h"
#include "framework/ui/Procedures.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QSettings;
class QSystemTrayIcon;
class QToolBar;

namespace kovrida {

class MessageBox;

// The main window "Kovrida": the menus and toolbar of the command map, the open procedures' windows
// inside it (the area "windows"), the "&Окно" preferences applied at once and saved on exit, the
// notification-area icon, the greeting (the window "greeting" while it is shown) and the hint of the
// status line (the label "hint"). A procedure's dialog closes its window in the frame when it
// finishes. The caption names the enterprise of the current settings variant, and follows what the
// procedures write.
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    struct Setup {
        StorePaths paths;
        QString caption = kProgramName; // as the data are at start; it follows them from then on
        QSettings &preferences;
        MessageBox &box;
        const Procedures &procedures;
        std::function<int()> hour; // the hour of the clock, for the greeting
        // The hint of the status line (firstStartHint()), asked again whenever a procedure ends or
        // its window closes; none when not given.
        std::function<QString()> hint = {};
    };
    explicit MainFrame(Setup setup);
    ~MainFrame() override;

    // Starts the command's procedure, or brings its window forward under the one-window rule.
    void give(const Command &command);

    // Shows the greeting (once the frame is on screen).
    void greet();

    // Takes the default preferences at once (after they were reset); they are kept on exit.
    void useDefaultPreferences();

    const FramePreferences &preferences() const { return mPreferences; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createMenus();
    void createWindowMenu();
    void createToolBar();
    void createTrayIcon();
    QAction *commandAction(const Command &command, QObject *parent);
    QAction *preferenceAction(QMenu *menu, const QString &caption, bool FramePreferences::*flag);
    void showPreferencesInMenu();
    void applyPreferences();
    void startProcedure(const Command &command, bool silent);
    void doFrameAction(const Command &command);
    void arrangeMinimized();
    void notify(const QString &text);
    void showHint();
    // A procedure wrote records of `table`: the caption and the hint are read again once the writing
    // is over when they may have renamed the enterprise or changed the current variant.
    void noteWritten(const TableDef &table);
    void refreshCaption();

    Setup mSetup;
    FramePreferences mPreferences;
    OpenWindows mOpenWindows;
    QMdiArea *mWindows;
    QToolBar *mToolBar = nullptr;
    QSystemTrayIcon *mTray = nullptr;
    QLabel *mHint;
    QPointer<GreetingWindow> mGreeting;
    std::vector<std::pair<QAction *, bool FramePreferences::*>> mPreferenceActions;
    std::vector<std::pair<QAction *, QString>> mThemeActions;
    std::vector<QAction *> mTabStyleActions;
    bool mCaptionRefreshDue = false;
};

} // namespace kovrida
