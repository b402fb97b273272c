#include "cli/CommandOptions.h"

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

} // namespace kovrida
