#include "output/DateDialogContext.h"

namespace kovrida {

namespace {

constexpr qsizetype kTabletOption = 7;  // the eighth character, counted from 0
const QChar kOptionOn = u'1';

} // namespace

bool tabletOption(const QString &packedOptions)
{
    return packedOptions.size() > kTabletOption && packedOptions.at(kTabletOption) == kOptionOn;
}

DatePickerKind datePickerKind(const QString &packedOptions)
{
    return tabletOption(packedOptions) ? DatePickerKind::Steps : DatePickerKind::MonthCalendar;
}

} // namespace kovrida
