#include "store/Dates.h"

#include <array>

namespace kovrida {

namespace {

const qint64 kJulianDayOfDayZero = QDate(1800, 12, 28).toJulianDay();

constexpr int kHundredthsPerSecond = 100;
constexpr int kMillisecondsPerHundredth = 10;
constexpr ClockTime kLastClockTime = 24 * 60 * 60 * kHundredthsPerSecond;

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

constexpr int kMonths = 12;

const std::array<QString, kMonths> kLongMonthNames = {
    QStringLiteral("Января"), QStringLiteral("Февраля"), QStringLiteral("Марта"), QStringLiteral("Апреля"),
    QStringLiteral("Мая"), QStringLiteral("Июня"), QStringLiteral("Июля"), QStringLiteral("Августа"),
    QStringLiteral("Сентября"), QStringLiteral("Октября"), QStringLiteral("Ноября"), QStringLiteral("Декабря"),
};

const std::array<QString, kMonths> kShortMonthNames = {
    QStringLiteral("Янв"), QStringLiteral("Фев"), QStringLiteral("Мар"), QStringLiteral("Апр"),
    QStringLiteral("Май"), QStringLiteral("Июн"), QStringLiteral("Июл"), QStringLiteral("Авг"),
    QStringLiteral("Сен"), QStringLiteral("Окт"), QStringLiteral("Ноя"), QStringLiteral("Дек"),
};

bool inRange(const QDate &date)
{
    return date.isValid() && date >= kFirstStoredDate && date <= kLastStoredDate;
}

QString monthName(const std::array<QString, kMonths> &names, int month)
{
    return month >= 1 && month <= kMonths ? names[month - 1] : QString();
}

} // namespace

QDate dateFromDayNumber(DayNumber day)
{
    const QDate date = QDate::fromJulianDay(kJulianDayOfDayZero + day);
    return day != kNoDate && inRange(date) ? date : QDate();
}

DayNumber dayNumberFromDate(const QDate &date)
{
    return inRange(date) ? static_cast<DayNumber>(date.toJulianDay() - kJulianDayOfDayZero) : kNoDate;
}

QTime timeFromClock(ClockTime time)
{
    if (time <= kNoTime || time > kLastClockTime)
        return QTime();
    return QTime::fromMSecsSinceStartOfDay((time - 1) * kMillisecondsPerHundredth);
}

ClockTime clockFromTime(const QTime &time)
{
    if (!time.isValid())
        return kNoTime;
    return time.msecsSinceStartOfDay() / kMillisecondsPerHundredth + 1;
}

QString formatDate(DayNumber day)
{
    const QDate date = dateFromDayNumber(day);
    return date.isValid() ? date.toString(kDateFormat) : QString();
}

std::optional<DayNumber> parseDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return kNoDate;
    const QDate date = QDate::fromString(trimmed, kDateFormat);
    if (!inRange(date))
        return std::nullopt;
    return dayNumberFromDate(date);
}

QString longMonthName(int month)
{
    return monthName(kLongMonthNames, month);
}

QString shortMonthName(int month)
{
    return monthName(kShortMonthNames, month);
}

} // namespace kovrida
