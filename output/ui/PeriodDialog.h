#pragma once

#include "output/DateDialogContext.h"
#include "output/PeriodChoice.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QSpinBox;

namespace kovrida {

// The period dialog "Выбрать период ?": eight kinds of period on the tab " &Периоды" (chosen with
// Alt+1 ... Alt+8 or the arrow keys), the month list for a month, the quarter list for a quarter
// and the year for all three, and the number of days under them; the title shows the period.
// "Да" (Enter) confirms, "Нет" (Esc) cancels, " &Дни" opens the day counter for the period shown.
class PeriodDialog : public QDialog {
    Q_OBJECT

public:
    // Opens on the choice stored last, made to fit (see openingChoice); the focus starts on its kind.
    PeriodDialog(const PeriodChoice &stored, const DateDialogContext &context, QWidget *parent = nullptr);

    PeriodChoice choice() const;
    Period period() const;

    // The line under the lists, "Кол-во дней: " and the count.
    QString daysShown() const;

private:
    QWidget *createPeriodsTab();
    QLayout *createButtons();
    void showChoice(const PeriodChoice &choice);
    void showPeriod();
    void showDays();

    DateDialogContext mContext;
    QButtonGroup *mKinds = nullptr;
    QComboBox *mMonth = nullptr;
    QComboBox *mQuarter = nullptr;
    QSpinBox *mYear = nullptr;
    QLabel *mDays = nullptr;
};

// Asks for a period, opening on the choice the user made last (kept in the user's preferences).
// Returns whether the user confirmed; only then are `start` and `end` replaced and the choice kept.
bool askPeriod(DayNumber &start, DayNumber &end, const DateDialogContext &context, QWidget *parent = nullptr);

} // namespace kovrida
