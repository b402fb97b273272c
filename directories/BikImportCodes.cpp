/*
 * Merges imported budget codes into the code table and rebuilds the group table. write() indexes
 * the imported codes by case-free key in mDistributed, reads every stored code into a list, then
 * walks that list with mergeStored. mergeStored deletes, keeps or updates each stored record and
 * puts each kept key into mKept. addNew then uses mKept to add only the codes not yet stored, and
 * writeGroups replaces every group. Every step stops the write at its first failure.
 */
#include "directories/BikImportCodes.h"

#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

BikImportCodes::BikImportCodes(Table &codes, Table &groups, const BikImportData &data, const BikImportControl &control)
    : BikImportPart(control, QStringLiteral(u" Справочник КБК оставлен без изменений")),
      mCodes(codes), mGroups(groups), mData(data)
{
}

bool BikImportCodes::write()
{
    mDistributed.clear();
    mKept.clear();
    // QHash::insert replaces, so of two codes whose keys match, the later one in the file wins.
    for (const BikImportCode &code : mData.codes)
        mDistributed.insert(caseFreeKey(code.code), &code);
    // The stored codes are read whole first, so the table is not walked by key while records are
    // erased and changed.
    const auto stored = readStored();
    if (!stored)
        return failed(mCodes, QStringLiteral(u" не удалось прочитать прежние записи."));
    const auto groupsBefore = records(mGroups);
    if (!groupsBefore)
        return false;
    // E.g. 50 stored codes, 60 imported codes, 5 imported groups and 3 stored groups make 118.
    setWork(qint64(stored->size() + mData.codes.size() + mData.groups.size()) + *groupsBefore);
    for (const StoredCode &code : *stored) {
        if (!mergeStored(code))
            return false;
    }
    return addNew() && writeGroups();
}

std::optional<std::vector<BikImportCodes::StoredCode>> BikImportCodes::readStored()
{
    std::vector<StoredCode> stored;
    mCodes.set(mCodes.key("BYNUMBER"));
    while (mCodes.next()) {
        const Record &record = mCodes.record();
        stored.push_back({record.text(KBK::NUMBER), record.text(KBK::NAME), record.integer(KBK::GRUPPA)});
    }
    // Only RecordNotFound ends the walk normally; any other error means the list is short, and
    // nothing is merged.
    if (mCodes.error().code != ErrorCode::RecordNotFound)
        return std::nullopt;
    return stored;
}

bool BikImportCodes::find(const QString &code)
{
    mCodes.clear();
    mCodes.record().setText(KBK::NUMBER, code);
    return mCodes.get(mCodes.key("BYNUMBER"));
}

bool BikImportCodes::mergeStored(const StoredCode &stored)
{
    const QString key = caseFreeKey(stored.code);
    // A blank stored code never matches, so it is deleted.
    const BikImportCode *distributed = stored.code.isEmpty() ? nullptr : mDistributed.value(key);
    if (!distributed) {
        if (!find(stored.code) || !mCodes.erase())
            return failed(mCodes, QStringLiteral(u" не удалось удалить код %1.").arg(stored.code));
        return advance();
    }
    mKept.insert(key);
    // An unchanged code is not written; it only advances the progress.
    if (stored.name == distributed->name && stored.group == distributed->group)
        return advance();
    // The record is read again by number, so the put changes only name and group and keeps its
    // other fields.
    if (!find(stored.code))
        return failed(mCodes, QStringLiteral(u" не удалось прочитать код %1.").arg(stored.code));
    mCodes.record().setText(KBK::NAME, distributed->name);
    mCodes.record().setInteger(KBK::GRUPPA, distributed->group);
    if (!mCodes.put())
        return failed(mCodes, QStringLiteral(u" не удалось изменить код %1.").arg(stored.code));
    return advance();
}

bool BikImportCodes::addNew()
{
    for (const BikImportCode &code : mData.codes) {
        // Codes already merged still advance, so progress reaches the total counted in write().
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
