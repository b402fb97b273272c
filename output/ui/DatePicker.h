#pragma once

#include "output/DateDialogContext.h"
#include "store/Dates.h"

class QWidget;

namespace kovrida {

// Lets the user pick a date: the calendar "Календарь", or the step picker "Изменить дату ?" when
// the context asks for it. The picker opens on `date` (today when it is no date), modal over
// `parent`, just below `field` when one is given. Returns whether a date was chosen; only then is
// `date` replaced.
bool askDate(DayNumber &date, const DateDialogContext &context, QWidget *parent, QWidget *field = nullptr);

} // namespace kovrida
