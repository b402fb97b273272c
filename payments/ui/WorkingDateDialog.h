#pragma once

#include "output/DateDialogContext.h"
#include "payments/WorkingDateChoice.h"

#include <QDialog>

class QRadioButton;

namespace kovrida {

class DateField;
class MessageBox;
class WorkingDate;

// "Изменение текущей даты работы": the working date of every operation and report is the
// computer's date or a fixed one. "Да" sets it; a fixed date beyond 01.01.1900-01.01.2090 is
// refused with a notice and the computer's date stands in. A typed date that does not exist keeps
// the dialog open with the focus on it, after the date field said why.
class WorkingDateDialog : public QDialog {
    Q_OBJECT
public:
    // `dates.today` is the computer's date; `workingDate` and `box` must outlive the dialog.
    WorkingDateDialog(WorkingDate &workingDate, const DateDialogContext &dates, MessageBox &box, QWidget *parent = nullptr);

    void accept() override;

private:
    void showChoice();

    WorkingDate &mWorkingDate;
    MessageBox &mBox;
    WorkingDateChoice mChoice;
    QRadioButton *mComputerDate;
    QRadioButton *mFixedDate;
    DateField *mDate;
};

} // namespace kovrida
