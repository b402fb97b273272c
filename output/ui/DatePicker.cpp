#include "output/ui/DatePicker.h"

#include "output/ui/CalendarDialog.h"
#include "output/ui/StepDateDialog.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kovrida {

namespace {

// Puts the dialog just below the field, kept on the field's screen.
void placeBelow(QWidget &dialog, const QWidget &field)
{
    dialog.adjustSize();
    const QRect screen = field.screen()->availableGeometry();
    QPoint place = field.mapToGlobal(QPoint(0, field.height()));
    place.setX(std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() - dialog.width())));
    place.setY(std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() - dialog.height())));
    dialog.move(place);
}

template <typename Picker>
bool pick(Picker &picker, DayNumber &date, const QWidget *field)
{
    if (field)
        placeBelow(picker, *field);
    if (picker.exec() != QDialog::Accepted)
        return false;
    date = picker.date();
    return true;
}

} // namespace

bool askDate(DayNumber &date, const DateDialogContext &context, QWidget *parent, QWidget *field)
{
    if (context.picker == DatePickerKind::Steps) {
        StepDateDialog picker(date, context.today, parent);
        return pick(picker, date, field);
    }
    CalendarDialog picker(date, context.today, parent);
    return pick(picker, date, field);
}

} // namespace kovrida
