#pragma once

#include "store/Dates.h"

#include <QString>

#include <optional>

namespace kovrida {

// The working date as the user chooses it: the computer's date, or a fixed date. Only dates from
// 01.01.1900 to 01.01.2090 can be fixed.
class WorkingDateChoice {
public:
    // Opens on the computer's date when the working date in force equals today, otherwise on the fixed
    // date it holds. `stored` is the working date as set (kNoDate when none).
    WorkingDateChoice(DayNumber stored, DayNumber today);

    bool fixed() const { return mFixed; }
    void setFixed(bool fixed) { mFixed = fixed; }
    // The date field is shown only for a fixed date.
    bool dateShown() const { return mFixed; }
    DayNumber date() const { return mDate; }
    void setDate(DayNumber date) { mDate = date; }

    // The working date to set on "Да": kNoDate (the computer's date stands in) for the computer's date,
    // for today and for a date out of bounds, otherwise the fixed date.
    DayNumber result() const;

    // The notice for a fixed date that cannot be taken (it is cleared instead); nothing otherwise.
    std::optional<QString> refusal() const;

    // True for a date from 01.01.1900 to 01.01.2090.
    static bool accepts(DayNumber date);

private:
    DayNumber mToday;
    DayNumber mDate;
    bool mFixed;
};

} // namespace kovrida
