#pragma once

#include "output/DateDialogContext.h"
#include "store/Dates.h"

#include <QWidget>

class QLineEdit;

namespace kovrida {

// A date typed as dd.mm.yyyy (blank for no date), with a calendar button "Календарь" beside it.
// The points stand in the field, so only digits are typed (whatever the decimal key of the numeric
// keypad types is passed over). Text that is no date ("31.02.2026") is refused when the user leaves
// the field: the context's box says why, once for each text, and the focus stays in the field with
// the text as typed; date() keeps the last date taken. It can be the buddy of a label.
class DateField : public QWidget {
    Q_OBJECT

public:
    explicit DateField(const DateDialogContext &context, QWidget *parent = nullptr);

    DayNumber date() const { return mDate; }

    // Shows a date without telling anyone: dateEntered is for the user's own entries.
    void setDate(DayNumber date);

    QLineEdit *editor() const { return mEditor; }

    // Takes what is typed, as leaving the field does; false when it was refused. A dialog calls it
    // before it uses date(), so that Enter on a refused entry does not go on with the old date.
    bool takeEntry();

signals:
    // The user typed a date and left the field, or chose one in the calendar; the date differs
    // from the one shown before.
    void dateEntered(DayNumber date);

private:
    void refuse(const QString &text);
    void pickDate();
    void enter(DayNumber date);

    DateDialogContext mContext;
    DayNumber mDate = kNoDate;
    QLineEdit *mEditor;
    QString mRefusedText; // the text the user was last told about, until he types again
};

} // namespace kovrida
