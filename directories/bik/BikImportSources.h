#pragma once

#include "directories/bik/BikImportData.h"

#include <QString>

#include <optional>

namespace kovrida {

// The files an import reads: a distribution of the program (bank.kvd) or the Bank of Russia's
// directory (ED807), told apart by content, each read into the data the import writes.

// What a file given to the directory import holds, told by its content, not by its name.
enum class BikFileKind {
    Missing,
    Empty,
    TooLarge,     // larger than kMaxBikFileSize
    Distribution, // a data file of the program's store (bank.kvd)
    Ed807,        // XML or a zip archive: the Bank of Russia's directory, as readEd807 checks
    Unknown,
};

// A distribution or a Bank of Russia directory takes a few megabytes; a file past this is neither.
inline constexpr qint64 kMaxBikFileSize = qint64(64) * 1024 * 1024;

BikFileKind bikFileKind(const QString &path);

// The message for a file of a kind that cannot be imported; nullopt for a distribution or an ED807.
std::optional<QString> bikFileProblem(BikFileKind kind, const QString &path);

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
