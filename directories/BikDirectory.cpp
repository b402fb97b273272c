/*
 * Makes BIK lookups over BIKCode by NEWNUM and leaves out any bank whose PZN equals
 * kExcludedBankKind.
 */
#include "directories/BikDirectory.h"

#include "directories/bik/BikImportData.h"
#include "store/Fields.h"

namespace kovrida {

BikDirectory::BikDirectory(Session &session)
    : TableCodeDirectory(session, "BY_BIK", BIK::NEWNUM, kBikWidth)
{
}

bool BikDirectory::counts(const Record &bank) const
{
    return bank.integer(BIK::PZN) != kExcludedBankKind;
}

} // namespace kovrida
