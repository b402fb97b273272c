/*
 * Erases records of the Plat table whose DATEX falls in a requested range, optionally only those
 * with no D_BANK date. It checks the typed password, asks for confirmation through the MessageBox,
 * opens the table to learn its record count, then walks key KEY_1 inside one session transaction,
 * erasing matches and reporting progress. A cancel, a failed erase or a walk that ends with any
 * error but RecordNotFound leaves the transaction uncommitted, and the outcome tells which step
 * stopped it.
 */
#include "store/EraseDocuments.h"

#include "framework/ButtonCaptions.h"
#include "framework/MessageBox.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Typed from the prompt beside the field: a guard against a slip of the hand, not a secret.
constexpr QStringView kPassword = u"Kx7M4QR9Wb";

void tell(MessageBox &box, const QString &text)
{
    box.show({u"Сообщение"_s, text, MessageIcon::Information, {}, 0});
}

bool confirmed(MessageBox &box)
{
    const MessageBoxRequest question{
        u"Предупреждение"_s,
        u" Выполнение данной операции приведет к безвозвратному| удалению платежных документов из БД программы !||"
        u" Рекомендуем отменить выполнение операции и создать| резервную копию БД (файл PLAT.DAT в папке программы).||"
        u" Выполнить удаление платежных документов в банк ?"_s,
        MessageIcon::Warning, buttonCaptions({StandardButton::Yes, StandardButton::No}), 0};
    // show returns the index of the pressed caption, and Yes is first in the list given to
    // buttonCaptions, so its index is 0.
    constexpr int kYes = 0;
    return box.show(question) == kYes;
}

bool isToErase(const Record &order, const EraseRequest &request)
{
    const std::int64_t day = order.integer(PLA::DATEX);
    // Both ends of the range are inclusive: with from 10 and to 20, a record of day 20 is erased
    // and one of day 21 is kept.
    return day >= request.from && day <= request.to && (!request.unpostedOnly || order.integer(PLA::D_BANK) == kNoDate);
}

} // namespace

EraseResult EraseDocuments(Session &session, const EraseRequest &request, MessageBox &box,
                           const ProgressReport &progress, const std::atomic<bool> *cancel)
{
    if (request.password != kPassword) {
        tell(box, u" Неправильный пароль - операция отменена !"_s);
        return {EraseOutcome::WrongPassword};
    }
    if (!confirmed(box))
        return {EraseOutcome::Declined};
    const QString noAccess = u" Нет доступа к данным для выполнения операции !"_s;
    Table plat(session, tableDef("Plat"));
    const auto total = plat.open() ? plat.records() : std::nullopt;
    if (!total) {
        tell(box, noAccess);
        return {EraseOutcome::NoAccess};
    }
    EraseResult result;
    // Stays false when the session could not begin the transaction within its wait, which is
    // reported as no access rather than as a failure.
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
            // Counts every record walked, erased or not, so done reaches total when the walk ends.
            if (progress)
                progress(++done, *total);
        }
        // The walk ends normally only with RecordNotFound; any other error leaves the erasures
        // uncommitted.
        return plat.error().code == ErrorCode::RecordNotFound;
    }, Session::kTransactionWait);
    if (committed)
        return {EraseOutcome::Erased, result.erased};
    if (!started) {
        tell(box, noAccess);
        return {EraseOutcome::NoAccess};
    }
    if (result.outcome == EraseOutcome::Cancelled)
        return {EraseOutcome::Cancelled};
    tell(box, u" Не удалось выполнить операцию !"_s);
    return {EraseOutcome::Failed};
}

} // namespace kovrida
