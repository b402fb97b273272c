#include "shell/Greeting.h"

#include <QSettings>

namespace kovrida {

namespace {

constexpr int kStartsBetweenChecks = 12;
const QString kStartCounter = QStringLiteral("_FlagUpdate_");

} // namespace

QString greetingCaption(int hour)
{
    if (hour >= 1 && hour <= 5)
        return QStringLiteral("Доброй ночи !?");
    if (hour >= 7 && hour <= 9)
        return QStringLiteral("Доброе утро !");
    if (hour >= 11 && hour <= 16)
        return QStringLiteral("Добрый день !");
    if (hour >= 18 && hour <= 21)
        return QStringLiteral("Добрый вечер !");
    if (hour == 23)
        return QStringLiteral("Доброй ночи !");
    return QStringLiteral("Добро пожаловать !");
}

bool countStartForUpdateCheck(QSettings &preferences)
{
    bool ok = false;
    int starts = preferences.value(kStartCounter, 0).toInt(&ok);
    if (!ok || starts < 0 || starts > kStartsBetweenChecks)
        starts = 0;
    ++starts;
    const bool check = starts % kStartsBetweenChecks == 0;
    preferences.setValue(kStartCounter, check ? 0 : starts);
    return check;
}

} // namespace kovrida
