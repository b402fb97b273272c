#pragma once

#include "store/Dates.h"

namespace kovrida {

// A span of dates, both ends included. Either end may be no date while the user is still typing.
struct Period {
    DayNumber start = kNoDate;
    DayNumber end = kNoDate;

    // The number of days from start to end, both included; 0 when an end is missing or the start
    // lies after the end.
    int days() const;

    // The period with a start the user entered: a start later than the end is pulled back to the end.
    Period withStart(DayNumber entered) const;

    // The period with an end the user entered: an end earlier than the start is pushed to the start.
    Period withEnd(DayNumber entered) const;

    bool operator==(const Period &) const = default;
};

} // namespace kovrida
