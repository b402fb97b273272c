#include "shell/FramePreferences.h"

#include <QSettings>

namespace kovrida {

namespace {

constexpr int kTabStyles = 5;

bool readFlag(QSettings &settings, const QString &name, bool fallback)
{
    bool ok = false;
    const int value = settings.value(name).toInt(&ok);
    return ok ? value != 0 : fallback;
}

} // namespace

const std::vector<MenuTheme> &menuThemes()
{
    static const std::vector<MenuTheme> themes{
        {QStringLiteral("Классический Windows"), QStringLiteral("WindowsClassic")},
        {QStringLiteral("Классический Windows светлый"), QStringLiteral("WindowsClassicLight")},
        {QStringLiteral("Классический Windows светло - белый"), QStringLiteral("WindowsClassicLightWhite")},
        {QStringLiteral("Windows Vista черный"), QStringLiteral("VistaBlack")},
        {QStringLiteral("Windows Vista Aero"), QStringLiteral("VistaAero")},
        {QStringLiteral("Windows Vista Aero белый"), QStringLiteral("VistaAeroWhite")},
        {QStringLiteral("Windows 2000"), QStringLiteral("Windows2K")},
        {QStringLiteral("Luna голубой"), QStringLiteral("XPLunaBlue")},
        {QStringLiteral("Luna светло-голубой"), QStringLiteral("XPLunaBlueLight")},
        {QStringLiteral("Luna зелёный"), QStringLiteral("XPLunaGreen")},
        {QStringLiteral("Luna светло - зелёный"), QStringLiteral("XPLunaGreenLight")},
        {QStringLiteral("Luna серебристый"), QStringLiteral("XPLunaSilver")},
        {QStringLiteral("Windows XP Energy голубой"), QStringLiteral("XPEnergyBlue")},
        {QStringLiteral("Windows Vista Energy голубой"), QStringLiteral("VistaEnergyBlue")},
        {QStringLiteral("Energy светло - голубой"), QStringLiteral("EnergyBlueLight")},
        {QStringLiteral("Baby голубой"), QStringLiteral("BabyBlue")},
        {QStringLiteral("Baby светло-голубой"), QStringLiteral("BabyBlueWhite")},
        {QStringLiteral("Текущая тема Windows"), QStringLiteral("AUTO")},
        {QStringLiteral("Текущая тема Windows без полосы"), QStringLiteral("AUTONOBAR")},
        {QStringLiteral("Без оформления"), QStringLiteral("OFF")},
    };
    return themes;
}

const QStringList &tabStyleCaptions()
{
    static const QStringList captions{QStringLiteral("По умолчанию"), QStringLiteral("Черно-белая"), QStringLiteral("Цветная"),
                                      QStringLiteral("Квадратная"), QStringLiteral("Рамочная")};
    return captions;
}

FramePreferences FramePreferences::load(QSettings &settings)
{
    FramePreferences p;
    p.menuButtons = readFlag(settings, QStringLiteral("MenuButton"), p.menuButtons);
    p.taskBar = readFlag(settings, QStringLiteral("TaskBar"), p.taskBar);
    p.tabsOnTop = readFlag(settings, QStringLiteral("TabTop"), p.tabsOnTop);
    bool ok = false;
    const int style = settings.value(QStringLiteral("TabStyle")).toInt(&ok);
    p.tabStyle = ok && style >= 0 && style < kTabStyles ? style : 0;
    p.flatButtons = readFlag(settings, QStringLiteral("FlatButton"), p.flatButtons);
    p.softTray = !settings.value(QStringLiteral("SoftTray")).toString().trimmed().isEmpty() &&
                 settings.value(QStringLiteral("SoftTray")).toString().trimmed() != QStringLiteral("0");
    p.oneWindowRule = readFlag(settings, QStringLiteral("BlockMulti"), p.oneWindowRule);
    p.scrollMenus = readFlag(settings, QStringLiteral("ScrollMenu"), p.scrollMenus);
    p.statusBar = readFlag(settings, QStringLiteral("StatusBar"), p.statusBar);
    const QString theme = settings.value(QStringLiteral("MenuTheme")).toString().trimmed();
    p.menuTheme = theme.isEmpty() ? kDefaultMenuTheme : theme;
    p.whiteBackground = readFlag(settings, QStringLiteral("WhiteBackground"), p.whiteBackground);
    p.iconBar = !readFlag(settings, QStringLiteral("ImageBar"), !p.iconBar);
    p.fullSeparator = readFlag(settings, QStringLiteral("FullSeparator"), p.fullSeparator);
    p.separator3D = readFlag(settings, QStringLiteral("Separator3D"), p.separator3D);
    p.verticalLine = readFlag(settings, QStringLiteral("VerticalLine"), p.verticalLine);
    return p;
}

void FramePreferences::save(QSettings &settings) const
{
    settings.setValue(QStringLiteral("MenuButton"), int(menuButtons));
    settings.setValue(QStringLiteral("TaskBar"), int(taskBar));
    settings.setValue(QStringLiteral("TabTop"), int(tabsOnTop));
    settings.setValue(QStringLiteral("TabStyle"), tabStyle);
    settings.setValue(QStringLiteral("FlatButton"), int(flatButtons));
    settings.setValue(QStringLiteral("SoftTray"), softTray ? QStringLiteral("1") : QString());
    settings.setValue(QStringLiteral("BlockMulti"), int(oneWindowRule));
    settings.setValue(QStringLiteral("ScrollMenu"), int(scrollMenus));
    settings.setValue(QStringLiteral("StatusBar"), int(statusBar));
    settings.setValue(QStringLiteral("MenuTheme"), menuTheme);
    settings.setValue(QStringLiteral("WhiteBackground"), int(whiteBackground));
    settings.setValue(QStringLiteral("ImageBar"), int(!iconBar));
    settings.setValue(QStringLiteral("FullSeparator"), int(fullSeparator));
    settings.setValue(QStringLiteral("Separator3D"), int(separator3D));
    settings.setValue(QStringLiteral("VerticalLine"), int(verticalLine));
}

} // namespace kovrida
