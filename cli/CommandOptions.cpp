#include "cli/CommandOptions.h"

#include <QTextStream>

namespace kovrida {

std::optional<DayNumber> dateOption(const QString &text)
{
    const auto day = parseDate(text);
    if (!day || *day == kNoDate)
        return std::nullopt;
    return day;
}

std::optional<long long> numberOption(const QString &text, long long lowest, long long highest)
{
    bool isNumber = false;
    const long long number = text.toLongLong(&isNumber);
    if (!isNumber || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

std::nullopt_t refuse(QTextStream &err, const QString &reason)
{
    err << reason << u'\n';
    return std::nullopt;
}

QString messageOnOneLine(const QString &message)
{
    return message.split(u'|', Qt::SkipEmptyParts).replaceInStrings(QStringLiteral("\n"), QStringLiteral(" ")).join(u' ').simplified();
}

} // namespace kovrida
