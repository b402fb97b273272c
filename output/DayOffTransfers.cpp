#include "output/DayOffTransfers.h"

#include <algorithm>

namespace kovrida {

namespace {

enum Month { January = 1, February, March, April, May, June, July, August, September, October, November, December };

} // namespace

// Each entry copies the transfers of the decree "О переносе выходных дней в … году" as its text
// lists them ("с субботы 6 января на пятницу 10 мая"). A holiday falling on a day off that the
// decree does not name moves to the next working day by the Labour Code (article 112); the decree
// names those it moves elsewhere.
const std::vector<YearTransfers> &dayOffTransfers()
{
    static const std::vector<YearTransfers> years{
        {2024,
         QStringLiteral("Постановление Правительства РФ от 10.08.2023 № 1314"),
         {
             {{January, 6}, {May, 10}},
             {{January, 7}, {December, 31}},
             {{April, 27}, {April, 29}},
             {{November, 2}, {April, 30}},
             {{December, 28}, {December, 30}},
         }},
        {2025,
         QStringLiteral("Постановление Правительства РФ от 04.10.2024 № 1335"),
         {
             {{January, 4}, {May, 2}},
             {{January, 5}, {December, 31}},
             {{February, 23}, {May, 8}},
             {{March, 8}, {June, 13}},
             {{November, 1}, {November, 3}},
         }},
        {2026,
         QStringLiteral("Постановление Правительства РФ от 24.09.2025 «О переносе выходных дней в 2026 году»"),
         {
             {{January, 3}, {January, 9}},
             {{January, 4}, {December, 31}},
         }},
    };
    return years;
}

const YearTransfers *transfersOf(int year)
{
    const auto &years = dayOffTransfers();
    const auto found = std::find_if(years.begin(), years.end(), [year](const YearTransfers &entry) { return entry.year == year; });
    return found == years.end() ? nullptr : &*found;
}

} // namespace kovrida
