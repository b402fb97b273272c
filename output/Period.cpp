#include "output/Period.h"

namespace kovrida {

int Period::days() const
{
    if (start == kNoDate || end == kNoDate || start > end)
        return 0;
    return end - start + 1;
}

Period Period::withStart(DayNumber entered) const
{
    const bool afterEnd = entered != kNoDate && end != kNoDate && entered > end;
    return {afterEnd ? end : entered, end};
}

Period Period::withEnd(DayNumber entered) const
{
    const bool beforeStart = entered != kNoDate && start != kNoDate && entered < start;
    return {start, beforeStart ? start : entered};
}

} // namespace kovrida
