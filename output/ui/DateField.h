#pragma once

#include "output/DateDialogContext.h"
#include "store/Dates.h"

#include <QWidget>

class QLineEdit;

namespace kovrida {

// A date typed as dd.mm.yyyy (blank for no date), with a calendar button "Календарь" beside it.
// The points stand in the field, so only digits are typed (whatever the decimal key of the numeric
// keypad types is passed over). Text that is no date is not taken: when the user leaves the field it
// shows the last date again. It can be the buddy of a label.
class DateField : public QWidget {
    Q_OBJECT

public:
    explicit DateField(const DateDialogContext &context, QWidget *parent = nullptr);

    DayNumber date() const { return mDate; }

    // Shows a date without telling anyone: dateEntered is for the user's own entries.
    void setDate(DayNumber date);

    QLineEdit *editor() const { return mEditor; }

signals:
    // The user typed a date and left the field, or chose one in the calendar; the date differs
    // from the one shown before.
    void dateEntered(DayNumber date);

private:
    void takeTypedDate();
    void pickDate();
    void enter(DayNumber date);

    DateDialogContext mContext;
    DayNumber mDate = kNoDate;
    QLineEdit *mEditor;
};

} // namespace kovrida
