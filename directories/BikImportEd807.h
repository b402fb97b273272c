#pragma once

#include "directories/BikImportControl.h"
#include "directories/BikImportData.h"

#include <QString>

#include <optional>

namespace kovrida {

// Reads the Bank of Russia's BIK directory (ED807, XML or zip; see readEd807) as banks to import.
// The version is the directory's business day. Each bank keeps its BIK, name, town (without its
// type) and correspondent account; a treasury office without one gets its single treasury account
// instead, the account its payers write as the bank's. The kind is the participant type; a bank
// the directory marks as excluded is kept with kExcludedBankKind, so the list can show it as
// cancelled and a lookup can tell it from an unknown BIK. The file carries no budget codes.
//
// The directory holds banks of Russia only: for another country the data has no banks.
// Returns nullopt with the reader's Russian message in `error` for a file it refuses, and with an
// empty `error` when the control cancelled.
std::optional<BikImportData> readBikEd807(const QString &path, BikCountry country, const BikImportControl &control,
                                          QString &error);

} // namespace kovrida
