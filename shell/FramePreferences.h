#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QSettings;

namespace kovrida {

// A menu theme: its name in the "Стиль меню" menu and as stored.
struct MenuTheme {
    QString caption;
    QString stored;
};
const std::vector<MenuTheme> &menuThemes();
inline const QString kDefaultMenuTheme = QStringLiteral("AUTO");

// The tab styles of the "&Окно" menu, numbered 0..4 as stored.
const QStringList &tabStyleCaptions();

// The frame's preferences, read at start and written back when the frame closes. A missing or
// out-of-range value reads as its default.
struct FramePreferences {
    bool menuButtons = true;      // "MenuButton": icons in the menus
    bool taskBar = true;          // "TaskBar": the tabs of the open windows
    bool tabsOnTop = true;        // "TabTop"
    int tabStyle = 0;             // "TabStyle" 0..4
    bool flatButtons = true;      // "FlatButton"
    bool softTray = false;        // "SoftTray": minimise to the notification area
    bool oneWindowRule = true;    // "BlockMulti": "Запрет повторов"
    bool scrollMenus = false;     // "ScrollMenu"
    bool statusBar = true;        // "StatusBar"
    QString menuTheme = kDefaultMenuTheme; // "MenuTheme"
    bool whiteBackground = false; // "WhiteBackground"
    bool iconBar = true;          // "ImageBar" holds 1 minus this
    bool fullSeparator = false;   // "FullSeparator"
    bool separator3D = false;     // "Separator3D"
    bool verticalLine = false;    // "VerticalLine"

    static FramePreferences load(QSettings &settings);
    void save(QSettings &settings) const;
};

} // namespace kovrida
