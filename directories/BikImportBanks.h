#pragma once

#include "directories/BikImportData.h"
#include "directories/BikImportPart.h"

#include <QHash>

#include <optional>
#include <utility>

namespace kovrida {

// The bank part of an import: deletes every bank (BIKCode) and town (BIKTown), then adds the
// banks in file order. Towns are numbered anew, 1, 2, … in the order they first occur, and
// matched on the name as BIKTown keeps it (cut to 25 characters), letter case ignored as its key
// ignores it: banks of one town share one town record, which a bank names by number (BIK:TOWN) and
// as text (BIK:TELEF). A bank without a town has town 0. Every bank gets the version date
// (BIK:DT_IZM) and its kind (BIK:PZN); the other fields stay clear.
class BikImportBanks : public BikImportPart {
public:
    BikImportBanks(Table &banks, Table &towns, const BikImportData &data, const BikImportControl &control);

    int townsWritten() const { return int(mTownByKey.size()); }

protected:
    bool write() override;

private:
    // The town's number and name as kept, adding the town when it is new; nullopt when adding failed.
    std::optional<std::pair<std::int32_t, QString>> town(const QString &name);

    Table &mBanks;
    Table &mTowns;
    const BikImportData &mData;
    QHash<QString, std::pair<std::int32_t, QString>> mTownByKey; // by caseFreeKey(name as kept)
};

} // namespace kovrida
