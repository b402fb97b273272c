#pragma once

#include "store/Dates.h"

#include <QString>

namespace kovrida {

// How a weekday is written.
enum class WeekdayText {
    Short,     // "Пн" ... "Вс"
    Full,      // "Понедельник" ... "Воскресенье"
    IsoDigit,  // "1" for Monday ... "7" for Sunday
};

inline constexpr int kDaysInWeek = 7;
inline constexpr int kMonthsInYear = 12;

// The ISO weekday of a date, 1 = Monday ... 7 = Sunday; 0 for no date.
int isoWeekday(DayNumber day);

// The weekday of a date as text; an empty text for no date.
QString weekdayText(DayNumber day, WeekdayText kind);

// The name of an ISO weekday (1 = Monday ... 7 = Sunday); an empty text for any other number.
QString weekdayName(int isoDay, WeekdayText kind);

// Saturday or Sunday: lists draw the short names of these days in red.
bool isWeekend(DayNumber day);

// The month in the nominative, "Январь" ... "Декабрь", for months 1..12; an empty text otherwise.
QString monthName(int month);

} // namespace kovrida
