#pragma once

#include "store/Dates.h"

#include <QString>

namespace kovrida {

class MessageBox;

// How the date fields of the program let the user pick a date.
enum class DatePickerKind {
    MonthCalendar,  // the calendar of a month, "Календарь"
    Steps,          // the large step picker for tablets, "Изменить дату ?"
};

// The picker a settings variant asks for: the step picker when the eighth of its packed options
// (SET:SOTA) is the digit 1, the month calendar otherwise.
DatePickerKind datePickerKind(const QString &packedOptions);

// What the period and date dialogs take from the program: the caller fills it from the working date
// and the current settings variant.
struct DateDialogContext {
    DayNumber today = kNoDate;               // the working date, "today" in every dialog; required
    DayNumber defaultPeriodStart = kNoDate;  // start of the default list period, the day counter's
                                             // start when it is given none (today when kNoDate)
    DatePickerKind picker = DatePickerKind::MonthCalendar;
    MessageBox *box = nullptr;               // where a date field says why it refuses a typed date

    // The same context, with the date fields' refusals told through `refusals`.
    DateDialogContext tellingThrough(MessageBox &refusals) const
    {
        DateDialogContext context = *this;
        context.box = &refusals;
        return context;
    }
};

} // namespace kovrida
