#include "output/DateTexts.h"

#include <array>

namespace kovrida {

namespace {

// Day numbers count from a Sunday, so a day number modulo 7 is 0 on Sundays.
constexpr int kSundayRemainder = 0;
constexpr int kIsoSunday = 7;
constexpr int kIsoSaturday = 6;

const std::array<QString, kDaysInWeek> kShortNames = {
    QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"), QStringLiteral("Чт"),
    QStringLiteral("Пт"), QStringLiteral("Сб"), QStringLiteral("Вс"),
};

const std::array<QString, kDaysInWeek> kFullNames = {
    QStringLiteral("Понедельник"), QStringLiteral("Вторник"), QStringLiteral("Среда"), QStringLiteral("Четверг"),
    QStringLiteral("Пятница"),     QStringLiteral("Суббота"), QStringLiteral("Воскресенье"),
};

const std::array<QString, kMonthsInYear> kMonthNames = {
    QStringLiteral("Январь"),   QStringLiteral("Февраль"), QStringLiteral("Март"),   QStringLiteral("Апрель"),
    QStringLiteral("Май"),      QStringLiteral("Июнь"),    QStringLiteral("Июль"),   QStringLiteral("Август"),
    QStringLiteral("Сентябрь"), QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"), QStringLiteral("Декабрь"),
};

} // namespace

int isoWeekday(DayNumber day)
{
    if (!dateFromDayNumber(day).isValid())
        return 0;
    const int remainder = day % kDaysInWeek;
    return remainder == kSundayRemainder ? kIsoSunday : remainder;
}

QString weekdayText(DayNumber day, WeekdayText kind)
{
    return weekdayName(isoWeekday(day), kind);
}

QString weekdayName(int isoDay, WeekdayText kind)
{
    if (isoDay < 1 || isoDay > kDaysInWeek)
        return {};
    switch (kind) {
    case WeekdayText::Short:
        return kShortNames[isoDay - 1];
    case WeekdayText::Full:
        return kFullNames[isoDay - 1];
    case WeekdayText::IsoDigit:
        return QString::number(isoDay);
    }
    return {};
}

bool isWeekend(DayNumber day)
{
    return isoWeekday(day) >= kIsoSaturday;
}

QString monthName(int month)
{
    return month >= 1 && month <= kMonthsInYear ? kMonthNames[month - 1] : QString();
}

} // namespace kovrida
