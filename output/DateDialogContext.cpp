#include "output/DateDialogContext.h"

namespace kovrida {

namespace {

constexpr qsizetype kTabletOption = 7;  // the eighth character, counted from 0
const QChar kOptionOn = u'1';

} // namespace

DatePickerKind datePickerKind(const QString &packedOptions)
{
    const bool tablet = packedOptions.size() > kTabletOption && packedOptions.at(kTabletOption) == kOptionOn;
    return tablet ? DatePickerKind::Steps : DatePickerKind::MonthCalendar;
}

} // namespace kovrida
