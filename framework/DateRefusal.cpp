#include "framework/DateRefusal.h"

#include "store/Dates.h"

#include <QDate>
#include <QStringList>

#include <iterator>

namespace kovrida {

namespace {

constexpr int kMonthsInYear = 12;
// The widths of the day, the month and the year.
constexpr qsizetype kPartWidths[] = {2, 2, 4};

bool isNumber(const QString &part, qsizetype width)
{
    if (part.size() != width)
        return false;
    for (const QChar character : part) {
        if (!character.isDigit())
            return false;
    }
    return true;
}

QString shown(const QDate &date, QChar separator)
{
    return date.toString(QStringLiteral("dd%1MM%1yyyy").arg(separator));
}

} // namespace

std::optional<QString> dateRefusal(const QString &typed, QChar separator)
{
    const QString text = typed.trimmed();
    if (parseDate(QString(text).replace(separator, u'.')))
        return std::nullopt;
    const QStringList parts = text.split(separator);
    bool complete = parts.size() == std::ssize(kPartWidths);
    for (qsizetype part = 0; complete && part < parts.size(); ++part)
        complete = isNumber(parts[part], kPartWidths[part]);
    if (!complete)
        return QStringLiteral(" Дата «%1» введена не полностью.| Введите дату в виде дд%2мм%2гггг.").arg(text, QString(separator));

    const int month = parts[1].toInt();
    const int year = parts[2].toInt();
    if (month < 1 || month > kMonthsInYear)
        return QStringLiteral(" Даты %1 не существует: месяца с номером %2 нет, месяцы идут с 01 по 12.| Введите существующую дату.")
            .arg(text, parts[1]);
    if (year < kFirstStoredDate.year() || year > kLastStoredDate.year())
        return QStringLiteral(" Дата %1 вне допустимых пределов: с %2 по %3.| Введите другую дату.")
            .arg(text, shown(kFirstStoredDate, separator), shown(kLastStoredDate, separator));
    // The month and the year are right: the day is not in the month.
    const QDate first(year, month, 1);
    return QStringLiteral(" Даты %1 не существует: в этом месяце дни с %2 по %3.| Введите существующую дату.")
        .arg(text, shown(first, separator), shown(first.addDays(first.daysInMonth() - 1), separator));
}

} // namespace kovrida
