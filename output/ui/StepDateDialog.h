#pragma once

#include "store/Dates.h"

#include <QDialog>

#include <array>

class QLabel;

namespace kovrida {

// The step date picker "Изменить дату ?", with large buttons for tablets: the weekday name, and the
// day, month (two digits) and year (four digits) each between an up and a down button. Up or "+"
// steps the focused part up, Down or "-" down (Tab goes from part to part); a day steps over month
// ends, a month keeps the day where the month has it. Home or "Сегодня" shows today, Enter ("Да")
// chooses, Esc ("Нет") closes without a choice.
class StepDateDialog : public QDialog {
    Q_OBJECT

public:
    enum class Part { Day, Month, Year };

    // Opens on `date`, or on `today` when it is no date; both are kept within the calendar's years.
    StepDateDialog(DayNumber date, DayNumber today, QWidget *parent = nullptr);

    DayNumber date() const { return mDate; }

    // The texts shown: the weekday name and each part.
    QString weekdayShown() const;
    QString partShown(Part part) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *createPart(Part part);
    QLayout *createButtons();
    void step(Part part, int by);
    void setDate(DayNumber date);

    DayNumber mDate;
    DayNumber mToday;
    QLabel *mWeekday = nullptr;
    std::array<QLabel *, 3> mParts{};
};

} // namespace kovrida
