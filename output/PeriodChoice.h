#pragma once

#include "output/Period.h"

namespace kovrida {

// The kinds of period the period dialog offers, numbered as they are stored.
enum class PeriodKind : int {
    Today = 1,       // the working date alone
    DecadeToDate,    // from the start of the working date's decade
    MonthToDate,     // from the 1st of the working month
    QuarterToDate,   // from the start of the working quarter
    YearToDate,      // from 1 January of the working year
    Month,           // a chosen month of a chosen year
    Quarter,         // a chosen quarter of a chosen year
    Year,            // a chosen year
};

inline constexpr int kFirstPeriodKind = static_cast<int>(PeriodKind::Today);
inline constexpr int kLastPeriodKind = static_cast<int>(PeriodKind::Year);

// What the user picks in the period dialog. As read from the preferences any number may be out of
// range; `openingChoice` makes it fit.
struct PeriodChoice {
    PeriodKind kind = PeriodKind::Today;
    int month = 0;    // 1..12, for PeriodKind::Month
    int quarter = 0;  // 1..4, for PeriodKind::Quarter
    int year = 0;     // for PeriodKind::Month, Quarter and Year

    bool operator==(const PeriodChoice &) const = default;
};

// The kinds that end on the working date and take month, quarter and year from it.
bool endsOnWorkingDate(PeriodKind kind);

// The choice the dialog opens on, from the one stored last: a kind outside 1..8 becomes Today; for
// the kinds that end on the working date month, quarter and year come from the working date; for
// the others a month outside 1..12 becomes the working month, a quarter outside 1..4 the quarter
// of the month, a year outside 1980..2050 the working year.
PeriodChoice openingChoice(const PeriodChoice &stored, DayNumber workingDate);

// The same choice with month, quarter and year of the working date, as the dialog shows them for
// the kinds that end on the working date.
PeriodChoice withWorkingDateParts(PeriodChoice choice, DayNumber workingDate);

// The period a choice stands for on the given working date.
Period periodOf(const PeriodChoice &choice, DayNumber workingDate);

} // namespace kovrida
