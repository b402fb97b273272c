#pragma once

#include "output/DateDialogContext.h"
#include "output/Period.h"

#include <QWidget>

namespace kovrida {

class DateField;

// A period typed in a row: "Период &с:" and "п&о:" date fields (object names "start" and "end")
// with their calendars, and "&Выбор периода", which opens the period dialog. A start entered after
// the end is pulled back to the end; an end entered before the start is pushed to the start.
class PeriodFields : public QWidget {
    Q_OBJECT

public:
    PeriodFields(const Period &period, const DateDialogContext &context, QWidget *parent = nullptr);

    Period period() const { return mPeriod; }
    // Shows a period without telling anyone: periodEntered is for the user's own entries.
    void setPeriod(const Period &period);

    DateField *startField() const { return mStart; }

signals:
    void periodEntered(const Period &period);

private:
    void enter(const Period &period);
    void choosePeriod();

    DateDialogContext mContext;
    Period mPeriod;
    DateField *mStart;
    DateField *mEnd;
};

} // namespace kovrida
