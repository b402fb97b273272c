/*
 * Runs one directory part inside a session transaction and turns how it ended into an outcome and
 * a message. BikImportPart::run calls the subclass's write() in that transaction. write() uses
 * records, eraseAll and add, which record the first failing table through failed() and count work
 * through advance(). BikImportBanks rebuilds banks and towns from scratch. BikImportCodes reads
 * the stored codes into memory first, then updates or deletes each one, adds the new ones and
 * rebuilds the groups.
 */
#include "directories/bik/BikImportParts.h"

#include "framework/RecordMessages.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

namespace kovrida {

// The failure state is reset first, so a part that is run again reports only its own failure.
BikImportOutcome BikImportPart::run(Session &session, MessageBox &box)
{
    mFailedTable = nullptr;
    mFailure.clear();
    bool started = false;
    // The lambda's result decides whether the transaction commits. Any false from write() undoes
    // every change the part made.
    const bool committed = session.transaction([&] {
        started = true;
        return write();
    }, Session::kTransactionWait);
    if (committed)
        return BikImportOutcome::Committed;
    // The lambda never ran, so the transaction could not start within the wait. Nothing was
    // written.
    if (!started) {
        showImportMessage(box, QStringLiteral(u" Нет доступа к данным для выполнения операции !"));
        return BikImportOutcome::NoAccess;
    }
    // A cancel seen by advance() leaves mFailedTable null, so it ends quietly as Cancelled. A
    // table failure is reported even when a cancel was also set.
    if (mControl.cancelled() && !mFailedTable)
        return BikImportOutcome::Cancelled;
    // Shown once the transaction is over, so no lock is held while the user reads.
    if (mFailedTable)
        RecordMessages(box).report(mFailedTable->error());
    // The part's unchanged text comes first, e.g. " Справочник БИК оставлен без изменений:| не
    // удалось удалить прежние записи."
    const QString reason = mFailure.isEmpty() ? QStringLiteral(u" не удалось сохранить изменения.") : mFailure;
    showImportMessage(box, mUnchanged + QStringLiteral(u":|") + reason);
    return BikImportOutcome::Failed;
}

// Whenever the count cannot be read, failed() is called here, so callers only need to return
// false.
std::optional<qint64> BikImportPart::records(Table &table)
{
    const auto count = table.records();
    if (!count)
        failed(table, QStringLiteral(u" не удалось прочитать прежние записи."));
    return count;
}

// Each pass goes back to the start and erases the first record it finds. The loop ends when next()
// finds no record: that RecordNotFound means the table is empty and counts as success, while any
// other error fails. Each erased record is one unit of work, and a cancel stops the loop.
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

// Always returns false, so callers can write `return failed(...)`.
bool BikImportPart::failed(Table &table, const QString &what)
{
    mFailedTable = &table;
    mFailure = what;
    return false;
}

// The count is raised before stepping, so the first record reports 1. With a total of 25, reports
// go out at 10, 20 and 25.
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

BikImportBanks::BikImportBanks(Table &banks, Table &towns, const BikImportData &data, const BikImportControl &control)
    : BikImportPart(control, QStringLiteral(u" Справочник БИК оставлен без изменений")),
      mBanks(banks), mTowns(towns), mData(data)
{
}

// The work is the old banks plus the old towns plus the new banks: 500 banks, 40 towns and 520 new
// banks give 1060. Town additions do not advance, because town() calls mTowns.add() directly.
bool BikImportBanks::write()
{
    // Cleared so every run numbers its towns from 1 again.
    mTownByKey.clear();
    const auto banksBefore = records(mBanks);
    // Towns are counted only once the banks could be; either failure has already gone through
    // failed().
    const auto townsBefore = banksBefore ? records(mTowns) : std::nullopt;
    if (!townsBefore)
        return false;
    setWork(*banksBefore + *townsBefore + qint64(mData.banks.size()));
    if (!eraseAll(mBanks) || !eraseAll(mTowns))
        return false;
    for (const BikImportBank &bank : mData.banks) {
        // `this->` is needed: inside its own initializer the name `town` already means the local
        // variable.
        const auto town = this->town(bank.town);
        if (!town)
            return false;
        // Clearing the buffer leaves every field not set below clear.
        mBanks.clear();
        Record &record = mBanks.record();
        record.setText(BIK::NEWNUM, bank.bik);
        record.setText(BIK::KSNP, bank.account);
        record.setText(BIK::NAMEP, bank.name);
        record.setInteger(BIK::TOWN, town->first);
        record.setText(BIK::TELEF, town->second);
        record.setInteger(BIK::DT_IZM, mData.version);
        record.setInteger(BIK::PZN, bank.kind);
        if (!add(mBanks, QStringLiteral(u" не удалось записать банк с БИК %1.").arg(bank.bik)))
            return false;
    }
    return true;
}

// A blank name after fitting gives (0, empty) and adds no record. Keys are upper-cased, so
// "Москва" and then "МОСКВА" share town 1 and keep the first spelling. A new town's number is the
// map size + 1: the third distinct town gets 3.
std::optional<std::pair<std::int32_t, QString>> BikImportBanks::town(const QString &name)
{
    const QString kept = fieldText(name, kStoredTownWidth);
    if (kept.isEmpty())
        return std::pair<std::int32_t, QString>(0, QString());
    const QString key = caseFreeKey(kept);
    if (const auto it = mTownByKey.constFind(key); it != mTownByKey.cend())
        return *it;
    const auto number = std::int32_t(mTownByKey.size() + 1);
    mTowns.clear();
    mTowns.record().setInteger(BTO::NUMBER, number);
    mTowns.record().setText(BTO::NAME, kept);
    if (!mTowns.add()) {
        failed(mTowns, QStringLiteral(u" не удалось записать город \"%1\".").arg(kept));
        return std::nullopt;
    }
    return *mTownByKey.insert(key, {number, kept});
}

BikImportCodes::BikImportCodes(Table &codes, Table &groups, const BikImportData &data, const BikImportControl &control)
    : BikImportPart(control, QStringLiteral(u" Справочник КБК оставлен без изменений")),
      mCodes(codes), mGroups(groups), mData(data)
{
}

// The work is the stored codes + distributed codes + distributed groups + old groups. mergeStored
// advances once per stored code, addNew once per distributed code, and writeGroups once per erase
// and per add.
bool BikImportCodes::write()
{
    mDistributed.clear();
    mKept.clear();
    // The pointers stay valid because mData is const and is not changed while the part runs.
    for (const BikImportCode &code : mData.codes)
        mDistributed.insert(caseFreeKey(code.code), &code);
    const auto stored = readStored();
    if (!stored)
        return failed(mCodes, QStringLiteral(u" не удалось прочитать прежние записи."));
    const auto groupsBefore = records(mGroups);
    if (!groupsBefore)
        return false;
    setWork(qint64(stored->size() + mData.codes.size() + mData.groups.size()) + *groupsBefore);
    for (const StoredCode &code : *stored) {
        if (!mergeStored(code))
            return false;
    }
    return addNew() && writeGroups();
}

// All stored codes are read in BYNUMBER order before any change, so later erases and puts cannot
// disturb the scan. Reaching RecordNotFound is the normal end; any other error gives nullopt.
std::optional<std::vector<BikImportCodes::StoredCode>> BikImportCodes::readStored()
{
    std::vector<StoredCode> stored;
    mCodes.set(mCodes.key("BYNUMBER"));
    while (mCodes.next()) {
        const Record &record = mCodes.record();
        stored.push_back({record.text(KBK::NUMBER), record.text(KBK::NAME), record.integer(KBK::GRUPPA)});
    }
    if (mCodes.error().code != ErrorCode::RecordNotFound)
        return std::nullopt;
    return stored;
}

// Looks up the exact stored code through the BYNUMBER key and loads that record into the buffer
// for erase() or put().
bool BikImportCodes::find(const QString &code)
{
    mCodes.clear();
    mCodes.record().setText(KBK::NUMBER, code);
    return mCodes.get(mCodes.key("BYNUMBER"));
}

bool BikImportCodes::mergeStored(const StoredCode &stored)
{
    const QString key = caseFreeKey(stored.code);
    // A blank stored code never matches a distributed one, so it is deleted.
    const BikImportCode *distributed = stored.code.isEmpty() ? nullptr : mDistributed.value(key);
    if (!distributed) {
        // The scan is already over, so the record must be fetched again before it is erased.
        if (!find(stored.code) || !mCodes.erase())
            return failed(mCodes, QStringLiteral(u" не удалось удалить код %1.").arg(stored.code));
        return advance();
    }
    // Marks the distributed code as stored, so addNew skips it.
    mKept.insert(key);
    // Same name and group: nothing is written, but the work still counts.
    if (stored.name == distributed->name && stored.group == distributed->group)
        return advance();
    if (!find(stored.code))
        return failed(mCodes, QStringLiteral(u" не удалось прочитать код %1.").arg(stored.code));
    // Only the name and the group change; every other field of the fetched record is kept.
    mCodes.record().setText(KBK::NAME, distributed->name);
    mCodes.record().setInteger(KBK::GRUPPA, distributed->group);
    if (!mCodes.put())
        return failed(mCodes, QStringLiteral(u" не удалось изменить код %1.").arg(stored.code));
    return advance();
}

bool BikImportCodes::addNew()
{
    for (const BikImportCode &code : mData.codes) {
        // A code that is already stored still counts one unit of work, so the total stays exact.
        if (mKept.contains(caseFreeKey(code.code))) {
            if (!advance())
                return false;
            continue;
        }
        mCodes.clear();
        mCodes.record().setText(KBK::NUMBER, code.code);
        mCodes.record().setText(KBK::NAME, code.name);
        mCodes.record().setInteger(KBK::GRUPPA, code.group);
        if (!add(mCodes, QStringLiteral(u" не удалось записать код %1.").arg(code.code)))
            return false;
    }
    return true;
}

// Runs after the codes, so codes already refer to the new group numbers. The groups are added in
// the name order the data holds.
bool BikImportCodes::writeGroups()
{
    if (!eraseAll(mGroups))
        return false;
    for (const BikImportGroup &group : mData.groups) {
        mGroups.clear();
        mGroups.record().setInteger(GRK::NUMBER, group.number);
        mGroups.record().setText(GRK::NAME, group.name);
        if (!add(mGroups, QStringLiteral(u" не удалось записать группу \"%1\".").arg(group.name)))
            return false;
    }
    return true;
}

} // namespace kovrida
