#pragma once

#include "directories/BikImportControl.h"
#include "directories/BikImportData.h"

#include <QString>

#include <optional>

namespace kovrida {

// Reads a distribution file (bank.kvd: a data file of the program's store holding the table
// ExpTPS) in file order. Record kinds: 1 banks of Russia, 2 banks of Ukraine, 3 budget codes with
// their group names (read only with the banks of Russia), 4 the version date ("dd.mm.yyyy"; a later
// one overrides an earlier one); other kinds are passed over. Banks and codes with a blank BIK or
// code are left out. A code listed again replaces the earlier one. Groups are numbered 1, 2, … in
// the order their names first occur; a blank group name is group 0.
//
// The file is read through a store session of its own over a scratch folder made in
// `workFolder`, so a file that is not a distribution, or is damaged, is refused without touching
// the caller's session. The file itself may gain an empty ExpTPS table: read a copy.
//
// Returns nullopt with a Russian message in `error` when the file cannot be read as a distribution
// or a version date is not a date; nullopt with an empty `error` when the control cancelled.
// A readable file without a version record gives data whose version is kNoDate.
std::optional<BikImportData> readBikDistribution(const QString &path, BikCountry country, const QString &workFolder,
                                                 const BikImportControl &control, QString &error);

} // namespace kovrida
