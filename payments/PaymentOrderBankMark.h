#pragma once

#include "framework/MessageBox.h"
#include "store/Dates.h"
#include "store/Session.h"

#include <chrono>
#include <optional>

namespace kovrida {

class Table;

// The bank-passage mark of one payment order: the date of the bank statement that showed it executed
// (PLA:D_BANK). An order without the mark gets one, dated the working date unless the user picks
// another; an order with it has it cleared.
class PaymentOrderBankMark {
public:
    enum class Result { Stored, NoAccess, Failed };

    // `plat` is open on `session` and holds the order as last read from the file; both must outlive
    // this object.
    PaymentOrderBankMark(Session &session, Table &plat, DayNumber workingDate);

    // Asked before the dialog opens when `checkRequisites` (the variant's SET:CHECKBANK) is set, the
    // order has no mark yet and another order of its year carries its number; "no" cancels the mark.
    std::optional<MessageBoxRequest> numberQuestion(bool checkRequisites) const;

    // True when the order has the mark: the date is shown locked and storing clears it.
    bool clears() const { return mOldDate != kNoDate; }

    // The date the dialog starts with: the order's mark, or the working date.
    DayNumber shownDate() const { return clears() ? mOldDate : mWorkingDate; }

    // Stores the mark `date` (kNoDate when clearing) in one transaction on Plat that waits at most
    // `wait` to start. When the transaction cannot start or the update fails, nothing is changed in
    // the file and the buffer keeps the mark the file has.
    Result store(DayNumber date, std::chrono::milliseconds wait = Session::kTransactionWait);

    // What the user is told after storing: nothing when it was stored.
    static std::optional<MessageBoxRequest> message(Result result);

private:
    Session &mSession;
    Table &mPlat;
    DayNumber mWorkingDate;
    DayNumber mOldDate;
};

} // namespace kovrida
