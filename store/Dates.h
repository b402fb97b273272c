#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

namespace kovrida {

// A date as the tables keep it: the number of days since 28 December 1800, so 1 January 1801 is
// day 4. Day 0 means no date; the dates run from 1 January 1801 to 31 December 9999.
using DayNumber = std::int32_t;
inline constexpr DayNumber kNoDate = 0;

// The first and the last date the tables keep.
inline const QDate kFirstStoredDate{1801, 1, 1};
inline const QDate kLastStoredDate{9999, 12, 31};

// A time of day as the tables keep it: hundredths of a second since midnight, plus one, so
// midnight is 1. Time 0 means no time.
using ClockTime = std::int32_t;
inline constexpr ClockTime kNoTime = 0;

// The date of a day number; an invalid QDate for no date or a number outside the range.
QDate dateFromDayNumber(DayNumber day);

// The day number of a date; kNoDate for an invalid date or one outside the range.
DayNumber dayNumberFromDate(const QDate &date);

// The time of a clock value; an invalid QTime for no time or a value past the end of the day.
QTime timeFromClock(ClockTime time);

// The clock value of a time (milliseconds are cut to hundredths); kNoTime for an invalid time.
ClockTime clockFromTime(const QTime &time);

// "dd.mm.yyyy"; an empty text for no date or a number outside the range.
QString formatDate(DayNumber day);

// Reads "dd.mm.yyyy" (blanks around it allowed): the day number, kNoDate for a blank text,
// nullopt for anything else or a date outside the range.
std::optional<DayNumber> parseDate(const QString &text);

// The month names of the Russian locale for months 1..12; an empty text for any other number.
QString longMonthName(int month);   // genitive: "Января", "Февраля", ...
QString shortMonthName(int month);  // "Янв", "Фев", ...

} // namespace kovrida
