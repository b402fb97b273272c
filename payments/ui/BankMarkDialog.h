#pragma once

#include "output/DateDialogContext.h"
#include "store/Dates.h"

#include <QDialog>

class QLabel;

namespace kovrida {

class DateField;
class MessageBox;
class PaymentOrderBankMark;
class Session;
class Table;

// "Вопрос" — "Изменить отметку прохождения банка ?": the date of the bank statement of one order.
// An order without the mark starts on the working date, which the user may change; an order with it
// shows its date locked, and "Да" clears it.
class BankMarkDialog : public QDialog {
    Q_OBJECT
public:
    BankMarkDialog(const PaymentOrderBankMark &mark, const DateDialogContext &dates, QWidget *parent = nullptr);

    // The mark to store on "Да": the date shown, or kNoDate when the mark is cleared.
    DayNumber chosenDate() const;

    // "Да": refused while the date typed is no date (the field said why).
    void accept() override;

private:
    const PaymentOrderBankMark &mMark;
    DateField *mDate;
};

// AskPlat: sets or clears the bank mark of the order in `plat`'s buffer (as last read from the file),
// asking first about a number another order of the year carries when `checkBank` is set. Messages go
// through `box`. True when the mark was stored.
bool askBankMark(Session &session, Table &plat, bool checkBank, const DateDialogContext &dates, MessageBox &box,
                 QWidget *parent);

} // namespace kovrida
