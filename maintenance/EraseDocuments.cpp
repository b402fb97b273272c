#include "maintenance/EraseDocuments.h"

#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

namespace kovrida {

namespace {

// Typed from the prompt beside the field: a guard against a slip of the hand, not a secret.
constexpr QStringView kPassword = u"Kx7M4QR9Wb";

bool isToErase(const Record &order, const EraseRequest &request)
{
    const std::int64_t day = order.integer(PLA::DATEX);
    return day >= request.from && day <= request.to && (!request.unpostedOnly || order.integer(PLA::D_BANK) == kNoDate);
}

} // namespace

bool erasePasswordAccepted(const QString &typed)
{
    return typed == kPassword;
}

EraseResult EraseDocuments(Session &session, const EraseRequest &request, const ProgressReport &progress,
                           const std::atomic<bool> *cancel)
{
    Table plat(session, tableDef("Plat"));
    const auto total = plat.open() ? plat.records() : std::nullopt;
    if (!total)
        return {EraseOutcome::NoAccess};
    EraseResult result;
    bool started = false;
    const bool committed = session.transaction([&] {
        started = true;
        std::int64_t done = 0;
        plat.set(plat.key("KEY_1"));
        while (plat.next()) {
            if (cancel && *cancel) {
                result.outcome = EraseOutcome::Cancelled;
                return false;
            }
            if (isToErase(plat.record(), request)) {
                if (!plat.erase())
                    return false;
                ++result.erased;
            }
            if (progress)
                progress(++done, *total);
        }
        return plat.error().code == ErrorCode::RecordNotFound;
    }, Session::kTransactionWait);
    if (committed)
        return {EraseOutcome::Erased, result.erased};
    if (!started)
        return {EraseOutcome::NoAccess};
    if (result.outcome == EraseOutcome::Cancelled)
        return {EraseOutcome::Cancelled};
    return {EraseOutcome::Failed};
}

} // namespace kovrida
