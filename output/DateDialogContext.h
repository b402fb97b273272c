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

// Whether a settings variant is set for a tablet: the eighth of its packed options (SET:SOTA) is the
// digit 1. A tablet gets the large step picker and the calculator's large keys.
bool tabletOption(const QString &packedOptions);

// The picker a settings variant asks for: the step picker on a tablet, the month calendar otherwise.
DatePickerKind datePickerKind(const QString &packedOptions);

// What the period and date dialogs, and the calculator beside the fields, take from the program: the
// caller fills it from the working date and the current settings variant.
struct DateDialogContext {
    DayNumber today = kNoDate;               // the working date, "today" in every dialog; required
    DayNumber defaultPeriodStart = kNoDate;  // start of the default list period, the day counter's
                                             // start when it is given none (today when kNoDate)
    DatePickerKind picker = DatePickerKind::MonthCalendar;
    MessageBox *box = nullptr;               // where a date field says why it refuses a typed date
    bool largeKeys = false;                  // the calculator's keys, large on a tablet

    // The picker and the calculator's keys a settings variant's packed options (SET:SOTA) ask for.
    void takePickers(const QString &packedOptions)
    {
        picker = datePickerKind(packedOptions);
        largeKeys = tabletOption(packedOptions);
    }

    // The same context, with the date fields' refusals told through `refusals`.
    DateDialogContext tellingThrough(MessageBox &refusals) const
    {
        DateDialogContext context = *this;
        context.box = &refusals;
        return context;
    }
};

} // namespace kovrida
