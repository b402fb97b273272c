/*
 * Collects a register's lines by walking Plat along a key chosen by the register kind, starting at
 * the period's start. step reads a bounded number of records, so that a caller can spread the walk
 * and show progress, and finish runs it to the end. inRange ends the walk at the first record past
 * the period (or past the payee), while passes only skips records. take turns the kept records
 * into numbered lines and adds them to a total in kopecks. Only end sets mFinished and mError.
 */
#include "payments/register/RegisterSelection.h"

#include "payments/Kopecks.h"
#include "store/Dictionary.h"
#include "store/Fields.h"

namespace kovrida {

namespace {

// Each kind walks its own key, which has to order records by the fields that start positions on
// and inRange tests. An unknown kind uses the date key.
const char *walkKey(RegisterKind kind)
{
    switch (kind) {
    case RegisterKind::ByDate:
        return "BY_DATE";
    case RegisterKind::ByStatement:
        return "BY_BANK";
    case RegisterKind::ByCounterparty:
        return "BY_POTREB";
    }
    return "BY_DATE";
}

DayNumber day(const Record &order, Field field)
{
    return static_cast<DayNumber>(order.integer(field));
}

} // namespace

// mReached starts at the period's start, so progress has a value before any record is read.
RegisterSelection::RegisterSelection(Session &session, RegisterRequest request)
    : mRequest(request), mPlat(session, tableDef("Plat")), mLookups(session), mReached(request.period.start)
{
}

void RegisterSelection::start()
{
    mStarted = true;
    if (!mPlat.open()) {
        end(mPlat.error());
        return;
    }
    // The key fields set on the cleared record give setAt its starting point.
    mPlat.clear();
    Record &first = mPlat.record();
    switch (mRequest.kind) {
    case RegisterKind::ByDate:
        first.setInteger(PLA::DATEX, mRequest.period.start);
        break;
    case RegisterKind::ByStatement:
        first.setInteger(PLA::D_BANK, mRequest.period.start);
        break;
    case RegisterKind::ByCounterparty:
        // The walk by counterparty positions on payee and then date, so both fields are set.
        first.setInteger(PLA::POTREB, mRequest.counterparty);
        first.setInteger(PLA::DATEX, mRequest.period.start);
        break;
    }
    mPlat.setAt(mPlat.key(walkKey(mRequest.kind)));
}

bool RegisterSelection::step(int orders)
{
    // The first call to step opens and positions the walk.
    if (!mStarted)
        start();
    // The loop also stops once end has run, so a failed open in start reads nothing.
    for (int done = 0; done < orders && !mFinished; ++done) {
        if (!mPlat.next()) {
            const StoreError error = mPlat.error();
            // Running out of records (RecordNotFound) is a normal end; any other store error is
            // kept.
            end(error.code == ErrorCode::RecordNotFound ? StoreError() : error);
            break;
        }
        const Record &order = mPlat.record();
        // The key is ordered, so the first record out of range ends the walk: nothing after it can
        // be in range.
        if (!inRange(order)) {
            end();
            break;
        }
        ++mRead;
        // Progress follows the walk's own date field: the bank date for the register by statement,
        // the order date otherwise.
        mReached = day(order, mRequest.kind == RegisterKind::ByStatement ? PLA::D_BANK : PLA::DATEX);
        if (passes(order))
            take(order);
    }
    // True while more may remain; false once end has run.
    return !mFinished;
}

void RegisterSelection::finish()
{
    constexpr int kOrdersAStep = 1000;
    while (step(kOrdersAStep)) {
    }
}

bool RegisterSelection::inRange(const Record &order) const
{
    switch (mRequest.kind) {
    case RegisterKind::ByDate:
        return day(order, PLA::DATEX) <= mRequest.period.end;
    case RegisterKind::ByStatement:
        return day(order, PLA::D_BANK) <= mRequest.period.end;
    case RegisterKind::ByCounterparty:
        // Reaching another payee also ends the walk, because the key groups orders by payee.
        return order.integer(PLA::POTREB) == mRequest.counterparty && day(order, PLA::DATEX) <= mRequest.period.end;
    }
    return false;
}

bool RegisterSelection::passes(const Record &order) const
{
    // In every register, orders without a bank date or with a nonzero ACTION are skipped.
    if (day(order, PLA::D_BANK) == kNoDate || order.integer(PLA::ACTION) != 0)
        return false;
    // BookmarkFilter's values equal those of PLA:MARK, so the cast compares them directly; All
    // skips the test.
    if (mRequest.bookmarks != BookmarkFilter::All && order.integer(PLA::MARK) != static_cast<int>(mRequest.bookmarks))
        return false;
    // For the register by counterparty only the period's start is checked, and the enterprise and
    // project filters are ignored.
    if (mRequest.kind == RegisterKind::ByCounterparty)
        return day(order, PLA::DATEX) >= mRequest.period.start;
    if (mRequest.enterprise && order.integer(PLA::PAY) != *mRequest.enterprise)
        return false;
    return !mRequest.project || order.integer(PLA::VID) == *mRequest.project;
}

void RegisterSelection::take(const Record &order)
{
    RegisterLine line;
    // Lines are numbered from 1 among the kept lines, so skipped records leave no gaps.
    line.line = static_cast<std::int64_t>(mLines.size()) + 1;
    line.number = order.integer(PLA::NOMER);
    line.date = day(order, PLA::DATEX);
    line.amount = order.decimal(PLA::S1);
    line.priority = order.integer(PLA::QU1);
    line.due = day(order, PLA::SR1);
    // When ERASE_3 is set the kind stays empty, as the hidden kind does on the form.
    if (order.integer(PLA::ERASE_3) == 0)
        line.paymentKind = mLookups.paymentKindName(order.integer(PLA::CHEM_VID));
    line.statement = day(order, PLA::D_BANK);
    if (mRequest.kind == RegisterKind::ByCounterparty) {
        line.party = mLookups.projectName(order.integer(PLA::VID));
    } else if (const Record *payee = mLookups.counterparty(order.integer(PLA::POTREB))) {
        line.party = payee->text(CLI::PAY_1);
    }
    // The total is kept in whole kopecks: 100.50 adds 10050, and an amount that toKopecks cannot
    // convert adds 0.
    mTotalKopecks += toKopecks(line.amount).value_or(0);
    mLines.push_back(std::move(line));
}

RegisterContents RegisterSelection::contents()
{
    const Record *card = mRequest.kind == RegisterKind::ByCounterparty ? payee() : nullptr;
    return {mRequest.kind, mRequest.period, card ? card->text(CLI::PAY_1) : QString(), mLines, total()};
}

// A default StoreError marks a normal end.
void RegisterSelection::end(StoreError error)
{
    mFinished = true;
    mError = std::move(error);
}

} // namespace kovrida
