/*
 * Rewrites the bank and town tables from imported data. write() counts both tables to size the
 * progress work, empties them, then adds the banks in order and calls town() for each bank to find
 * or add its town. mTownByKey is the state the two share. It is cleared at the start of every
 * write and maps the case-free key of a stored town name to the number and text given, so town
 * numbers come from its size.
 */
#include "directories/BikImportBanks.h"

#include "store/Fields.h"
#include "store/Table.h"

namespace kovrida {

BikImportBanks::BikImportBanks(Table &banks, Table &towns, const BikImportData &data, const BikImportControl &control)
    : BikImportPart(control, QStringLiteral(u" Справочник БИК оставлен без изменений")),
      mBanks(banks), mTowns(towns), mData(data)
{
}

bool BikImportBanks::write()
{
    mTownByKey.clear();
    const auto banksBefore = records(mBanks);
    // Towns are counted only when the bank count succeeded; either failure leaves nullopt and the
    // write fails.
    const auto townsBefore = banksBefore ? records(mTowns) : std::nullopt;
    if (!townsBefore)
        return false;
    // The work is the records to erase plus the banks to add, e.g. 100 banks and 20 towns stored
    // with 120 banks imported give 240; towns added are not counted.
    setWork(*banksBefore + *townsBefore + qint64(mData.banks.size()));
    if (!eraseAll(mBanks) || !eraseAll(mTowns))
        return false;
    for (const BikImportBank &bank : mData.banks) {
        const auto town = this->town(bank.town);
        if (!town)
            return false;
        // Clearing the buffer keeps the fields not set here from carrying the previous bank's
        // values.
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

std::optional<std::pair<std::int32_t, QString>> BikImportBanks::town(const QString &name)
{
    // Matching on the cut text means two names that differ only past the stored width share one
    // town.
    const QString kept = fieldText(name, kStoredTownWidth);
    if (kept.isEmpty())
        return std::pair<std::int32_t, QString>(0, QString());
    const QString key = caseFreeKey(kept);
    if (const auto it = mTownByKey.constFind(key); it != mTownByKey.cend())
        return *it;
    // Numbers follow the map's size, so the third distinct town gets 3; a failed add returns
    // before insert, so no number is taken.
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

} // namespace kovrida
