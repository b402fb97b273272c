#pragma once

#include "store/Dates.h"
#include "store/ProgressReport.h"

#include <QString>

#include <atomic>
#include <cstdint>

namespace kovrida {

class MessageBox;
class Session;

// What the user filled in to delete payment orders for good.
struct EraseRequest {
    DayNumber from = kNoDate;     // first day of the period, included
    DayNumber to = kNoDate;       // last day of the period, included
    QString password;             // as typed
    bool unpostedOnly = false;    // "Удаление только документов без проводки": keep orders with a statement date
};

enum class EraseOutcome {
    Erased,         // the orders of the period are gone
    WrongPassword,  // refused; nothing deleted
    Declined,       // the user did not confirm; nothing deleted
    NoAccess,       // the payment orders could not be opened or locked in time; nothing deleted
    Failed,         // a delete failed and every delete was undone
    Cancelled,      // stopped through `cancel`; every delete was undone
};

struct EraseResult {
    EraseOutcome outcome = EraseOutcome::Failed;
    std::int64_t erased = 0;   // orders deleted (0 unless Erased)
};

// Deletes the payment orders dated within the period (both ends included), with the safeguards the
// operation needs: the password must be exactly "Kx7M4QR9Wb" (letter case counts), the user is warned
// and must answer yes, and every delete runs in one transaction that waits at most 5 seconds for other
// workstations and is undone as a whole when one delete fails or `cancel` is set. The messages are
// shown through `box`; `progress` is told after every order read.
EraseResult EraseDocuments(Session &session, const EraseRequest &request, MessageBox &box,
                           const ProgressReport &progress = {}, const std::atomic<bool> *cancel = nullptr);

} // namespace kovrida
