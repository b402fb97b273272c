#pragma once

#include "store/Dates.h"

#include <QDate>

namespace kovrida::test {

// The day number of a calendar date, for writing test dates plainly.
inline DayNumber day(int year, int month, int dayOfMonth)
{
    return dayNumberFromDate(QDate(year, month, dayOfMonth));
}

} // namespace kovrida::test
