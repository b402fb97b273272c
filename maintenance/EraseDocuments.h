#pragma once

#include "store/Dates.h"
#include "store/ProgressReport.h"

#include <QString>

#include <atomic>
#include <cstdint>

namespace kovrida {

class Session;

// What the user filled in to delete payment orders for good.
struct EraseRequest {
    DayNumber from = kNoDate;     // first day of the period, included
    DayNumber to = kNoDate;       // last day of the period, included
    bool unpostedOnly = false;    // "Удаление только документов без проводки": keep orders with a statement date
};

enum class EraseOutcome {
    Erased,         // the orders of the period are gone
    NoAccess,       // the payment orders could not be opened or locked in time; nothing deleted
    Failed,         // a delete failed and every delete was undone
    Cancelled,      // stopped through `cancel`; every delete was undone
};

struct EraseResult {
    EraseOutcome outcome = EraseOutcome::Failed;
    std::int64_t erased = 0;   // orders deleted (0 unless Erased)
};

// Whether the password typed lets the deletion run: exactly "Kx7M4QR9Wb" (letter case counts). The
// caller checks it, and has the user confirm, before calling EraseDocuments.
bool erasePasswordAccepted(const QString &typed);

// Deletes the payment orders dated within the period (both ends included). Every delete runs in one
// transaction that waits at most 5 seconds for other workstations and is undone as a whole when one
// delete fails or `cancel` is set. `progress` is told after every order read.
EraseResult EraseDocuments(Session &session, const EraseRequest &request, const ProgressReport &progress = {},
                           const std::atomic<bool> *cancel = nullptr);

} // namespace kovrida
