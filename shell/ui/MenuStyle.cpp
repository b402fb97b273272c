#include "shell/ui/MenuStyle.h"

#include <map>

namespace kovrida {

namespace {

struct ThemeColours {
    const char *background;
    const char *selection;
    const char *text;
    const char *selectedText;
};

const std::map<QString, ThemeColours> &themeColours()
{
    static const std::map<QString, ThemeColours> colours{
        {QStringLiteral("WindowsClassic"), {"#d4d0c8", "#0a246a", "#000000", "#ffffff"}},
        {QStringLiteral("WindowsClassicLight"), {"#ece9d8", "#316ac5", "#000000", "#ffffff"}},
        {QStringLiteral("WindowsClassicLightWhite"), {"#f7f6f0", "#316ac5", "#000000", "#ffffff"}},
        {QStringLiteral("VistaBlack"), {"#1f1f1f", "#3d6aa6", "#f0f0f0", "#ffffff"}},
        {QStringLiteral("VistaAero"), {"#f0f0f0", "#c5dcf5", "#000000", "#000000"}},
        {QStringLiteral("VistaAeroWhite"), {"#ffffff", "#c5dcf5", "#000000", "#000000"}},
        {QStringLiteral("Windows2K"), {"#d4d0c8", "#0a246a", "#000000", "#ffffff"}},
        {QStringLiteral("XPLunaBlue"), {"#ffffff", "#316ac5", "#000000", "#ffffff"}},
        {QStringLiteral("XPLunaBlueLight"), {"#f5f8fd", "#c1d2ee", "#000000", "#000000"}},
        {QStringLiteral("XPLunaGreen"), {"#ffffff", "#93a070", "#000000", "#000000"}},
        {QStringLiteral("XPLunaGreenLight"), {"#f6f8ef", "#d8e1c0", "#000000", "#000000"}},
        {QStringLiteral("XPLunaSilver"), {"#ffffff", "#b2b4bf", "#000000", "#000000"}},
        {QStringLiteral("XPEnergyBlue"), {"#f3f6fb", "#4a7ec4", "#000000", "#ffffff"}},
        {QStringLiteral("VistaEnergyBlue"), {"#eef3fa", "#5d8fd6", "#000000", "#ffffff"}},
        {QStringLiteral("EnergyBlueLight"), {"#f7faff", "#a9c8ef", "#000000", "#000000"}},
        {QStringLiteral("BabyBlue"), {"#e8f2fc", "#8ab8e8", "#000000", "#000000"}},
        {QStringLiteral("BabyBlueWhite"), {"#ffffff", "#b9d6f3", "#000000", "#000000"}},
    };
    return colours;
}

} // namespace

QString menuStyleSheet(const FramePreferences &preferences)
{
    QString sheet;
    auto theme = themeColours().find(preferences.menuTheme);
    if (theme != themeColours().end()) {
        const ThemeColours &c = theme->second;
        sheet += QStringLiteral("QMenuBar, QMenu { background: %1; color: %3; }"
                                "QMenu::item:selected, QMenuBar::item:selected { background: %2; color: %4; }")
                     .arg(QLatin1String(c.background), QLatin1String(c.selection), QLatin1String(c.text), QLatin1String(c.selectedText));
    }
    if (preferences.whiteBackground)
        sheet += QStringLiteral("QMenu { background: white; }");
    if (preferences.fullSeparator || preferences.separator3D)
        sheet += QStringLiteral("QMenu::separator { height: %1; margin: 2px %2; background: %3; }")
                     .arg(preferences.separator3D ? QStringLiteral("2px") : QStringLiteral("1px"),
                          preferences.fullSeparator ? QStringLiteral("0px") : QStringLiteral("8px"),
                          preferences.separator3D ? QStringLiteral("qlineargradient(y1:0, y2:1, stop:0 gray, stop:1 white)") : QStringLiteral("gray"));
    if (preferences.verticalLine)
        sheet += QStringLiteral("QMenu::icon { border-right: 1px solid gray; }");
    if (!preferences.iconBar)
        sheet += QStringLiteral("QMenu::item { padding-left: 6px; }");
    return sheet;
}

} // namespace kovrida
