#include "directories/BikDirectory.h"

#include "directories/bik/BikImportData.h"

namespace kovrida {

BikDirectory::BikDirectory(Session &session)
    : TableCodeDirectory(session, "BIKCode", "BY_BIK", "NEWNUM", kBikWidth)
{
}

bool BikDirectory::counts(const Record &bank) const
{
    return bank.integer("PZN") != kExcludedBankKind;
}

} // namespace kovrida
