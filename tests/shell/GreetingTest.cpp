// The greeting's caption by the hour, and every twelfth start that checks for updates.
#include "shell/Greeting.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace kovrida {
namespace {

TEST(Greeting, CaptionFollowsTheHour)
{
    const char *byHour[24] = {
        "Добро пожаловать !", "Доброй ночи !?", "Доброй ночи !?", "Доброй ночи !?", "Доброй ночи !?", "Доброй ночи !?",
        "Добро пожаловать !", "Доброе утро !", "Доброе утро !", "Доброе утро !", "Добро пожаловать !", "Добрый день !",
        "Добрый день !", "Добрый день !", "Добрый день !", "Добрый день !", "Добрый день !", "Добро пожаловать !",
        "Добрый вечер !", "Добрый вечер !", "Добрый вечер !", "Добрый вечер !", "Добро пожаловать !", "Доброй ночи !",
    };
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_EQ(greetingCaption(hour), QString::fromUtf8(byHour[hour])) << hour;
}

TEST(Greeting, EveryTwelfthCountedStartChecksForUpdates)
{
    test::TempFolder folder;
    QSettings preferences(folder.file(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    std::vector<int> checks;
    for (int start = 1; start <= 25; ++start)
        if (countStartForUpdateCheck(preferences))
            checks.push_back(start);
    EXPECT_EQ(checks, (std::vector<int>{12, 24}));
    EXPECT_EQ(preferences.value(QStringLiteral("_FlagUpdate_")).toInt(), 1);

    for (const char *stored : {"40", "-3", "junk"}) { // outside 0..12 counts as 0
        preferences.setValue(QStringLiteral("_FlagUpdate_"), QString::fromLatin1(stored));
        EXPECT_FALSE(countStartForUpdateCheck(preferences));
        EXPECT_EQ(preferences.value(QStringLiteral("_FlagUpdate_")).toInt(), 1) << stored;
    }
}

} // namespace
} // namespace kovrida
