#include "directories/BikImportPart.h"

#include "directories/BikImportMessage.h"
#include "framework/RecordMessages.h"
#include "store/Session.h"
#include "store/Table.h"

namespace kovrida {

BikImportOutcome BikImportPart::run(Session &session, MessageBox &box)
{
    mFailedTable = nullptr;
    mFailure.clear();
    bool started = false;
    const bool committed = session.transaction([&] {
        started = true;
        return write();
    }, Session::kTransactionWait);
    if (committed)
        return BikImportOutcome::Committed;
    if (!started) {
        showImportMessage(box, QStringLiteral(u" Нет доступа к данным для выполнения операции !"));
        return BikImportOutcome::NoAccess;
    }
    if (mControl.cancelled() && !mFailedTable)
        return BikImportOutcome::Cancelled;
    // Shown once the transaction is over, so no lock is held while the user reads.
    if (mFailedTable)
        RecordMessages(box).report(mFailedTable->error());
    const QString reason = mFailure.isEmpty() ? QStringLiteral(u" не удалось сохранить изменения.") : mFailure;
    showImportMessage(box, mUnchanged + QStringLiteral(u":|") + reason);
    return BikImportOutcome::Failed;
}

std::optional<qint64> BikImportPart::records(Table &table)
{
    const auto count = table.records();
    if (!count)
        failed(table, QStringLiteral(u" не удалось прочитать прежние записи."));
    return count;
}

bool BikImportPart::eraseAll(Table &table)
{
    for (;;) {
        table.set();
        if (!table.next())
            return table.error().code == ErrorCode::RecordNotFound
                || failed(table, QStringLiteral(u" не удалось прочитать прежние записи."));
        if (!table.erase())
            return failed(table, QStringLiteral(u" не удалось удалить прежние записи."));
        if (!advance())
            return false;
    }
}

bool BikImportPart::add(Table &table, const QString &what)
{
    return table.add() ? advance() : failed(table, what);
}

bool BikImportPart::failed(Table &table, const QString &what)
{
    mFailedTable = &table;
    mFailure = what;
    return false;
}

bool BikImportPart::advance()
{
    mControl.step(++mDone, mTotal);
    return !mControl.cancelled();
}

void BikImportPart::setWork(qint64 total)
{
    mDone = 0;
    mTotal = total;
    mControl.report(0, total);
}

} // namespace kovrida
