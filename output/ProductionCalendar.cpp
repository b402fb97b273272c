#include "output/ProductionCalendar.h"

#include "output/DateTexts.h"
#include "output/DayOffTransfers.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <set>

namespace kovrida {

namespace {

constexpr int kSaturday = 6;
constexpr int kJanuary = 1;

constexpr std::array<MonthDay, 14> kHolidays{{
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, // the New Year holidays and Christmas
    {2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4},
}};

DayNumber dayOf(int year, MonthDay day)
{
    return dayNumberFromDate(QDate(year, day.month, day.day));
}

bool isSaturdayOrSunday(DayNumber day)
{
    return isoWeekday(day) >= kSaturday;
}

bool holidayOn(MonthDay day)
{
    return std::find(kHolidays.begin(), kHolidays.end(), day) != kHolidays.end();
}

// The days of one year that differ from a plain five-day week.
class YearCalendar {
public:
    explicit YearCalendar(int year) : mYear(year)
    {
        const YearTransfers *decree = transfersOf(year);
        if (decree)
            takeDecree(*decree);
        for (const MonthDay &holiday : kHolidays)
            addHoliday(holiday, decree);
    }

    bool isWorkingDay(DayNumber day) const
    {
        if (mDaysOff.contains(day))
            return false;
        return !isSaturdayOrSunday(day) || mWorkingWeekends.contains(day);
    }

private:
    void takeDecree(const YearTransfers &decree)
    {
        for (const DayOffTransfer &transfer : decree.transfers) {
            mDaysOff.insert(dayOf(mYear, transfer.to));
            if (!holidayOn(transfer.from))
                mWorkingWeekends.insert(dayOf(mYear, transfer.from));
        }
    }

    // Holidays are added in the order of the year, so a moved day off never lands on a later one.
    void addHoliday(MonthDay holiday, const YearTransfers *decree)
    {
        const DayNumber day = dayOf(mYear, holiday);
        const bool onDayOff = !isWorkingDay(day);
        mDaysOff.insert(day);
        if (!onDayOff || holiday.month == kJanuary || transferredByDecree(holiday, decree))
            return;
        DayNumber next = day + 1;
        while (!isWorkingDay(next) || holidayOn(monthDayOf(next)))
            ++next;
        mDaysOff.insert(next);
    }

    static bool transferredByDecree(MonthDay holiday, const YearTransfers *decree)
    {
        return decree && std::any_of(decree->transfers.begin(), decree->transfers.end(),
                                     [holiday](const DayOffTransfer &transfer) { return transfer.from == holiday; });
    }

    static MonthDay monthDayOf(DayNumber day)
    {
        const QDate date = dateFromDayNumber(day);
        return {date.month(), date.day()};
    }

    int mYear;
    std::set<DayNumber> mDaysOff;
    std::set<DayNumber> mWorkingWeekends;
};

int yearOf(DayNumber day)
{
    return dateFromDayNumber(day).year();
}

bool isDate(DayNumber day)
{
    return dateFromDayNumber(day).isValid();
}

} // namespace

bool isPublicHoliday(DayNumber day)
{
    const QDate date = dateFromDayNumber(day);
    return date.isValid() && holidayOn({date.month(), date.day()});
}

bool isWorkingDay(DayNumber day)
{
    return isDate(day) && YearCalendar(yearOf(day)).isWorkingDay(day);
}

bool isCalendarConfirmed(int year)
{
    return transfersOf(year) != nullptr;
}

int workingDays(const Period &period)
{
    if (period.days() == 0)
        return 0;
    int count = 0;
    for (int year = yearOf(period.start); year <= yearOf(period.end); ++year) {
        const YearCalendar calendar(year);
        const DayNumber first = std::max(period.start, dayOf(year, {1, 1}));
        const DayNumber last = std::min(period.end, dayOf(year, {12, 31}));
        for (DayNumber day = first; day <= last; ++day)
            count += calendar.isWorkingDay(day) ? 1 : 0;
    }
    return count;
}

bool isCalendarConfirmed(const Period &period)
{
    if (period.days() == 0)
        return true;
    for (int year = yearOf(period.start); year <= yearOf(period.end); ++year)
        if (!isCalendarConfirmed(year))
            return false;
    return true;
}

DayNumber workingDayFrom(DayNumber day)
{
    while (isDate(day) && !isWorkingDay(day))
        ++day;
    return isDate(day) ? day : kNoDate;
}

DayNumber addWorkingDays(DayNumber day, int count)
{
    if (count == 0)
        return workingDayFrom(day);
    const int step = count < 0 ? -1 : 1;
    for (int left = count * step; left > 0 && isDate(day);) {
        day += step;
        if (isWorkingDay(day))
            --left;
    }
    return isDate(day) ? day : kNoDate;
}

} // namespace kovrida
