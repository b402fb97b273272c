#pragma once

#include "store/Dates.h"

#include <QDate>

#include <atomic>
#include <functional>

namespace kovrida {

// The date that stands for "today" in every procedure. Thread-safe.
class WorkingDate {
public:
    using Today = std::function<QDate()>;

    // Starts with today when today lies from 1 January 1900 to 1 January 2090, otherwise with no
    // date. `today` gives the system date; it is called from any thread.
    explicit WorkingDate(Today today = &QDate::currentDate);

    // Sets the working date; kNoDate, or a number that is no date, makes the system date stand in.
    void set(DayNumber day);

    // The working date as set: kNoDate when none.
    DayNumber stored() const { return mDay; }

    // The working date when set, otherwise the system date.
    DayNumber current() const;

private:
    Today mToday;
    std::atomic<DayNumber> mDay;
};

// The program's one working date, made at its first use with the system date.
WorkingDate &programWorkingDate();

// The date every procedure takes for today: programWorkingDate().current().
DayNumber workingDate();

} // namespace kovrida
