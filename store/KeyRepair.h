#pragma once

#include <QString>

#include <optional>
#include <string>

struct sqlite3;

namespace kovrida {

// True the first time this process asks for the file, false after: a file's keys are checked once
// per run of the program, not at every open (the check reads the whole file).
bool firstOpenInProcess(const QString &path);

// Checks the structure of the records and keys of one file of the connection ("main" or an attached
// name). Returns what is wrong, or nullopt when the file is sound (or held by another workstation
// longer than the connection waits, so that it cannot be checked now).
std::optional<QString> findDamage(sqlite3 *db, const std::string &schema);

// Builds every key of the file anew from its records: the old keys are dropped without being read,
// the file is compacted, and the keys are created again. Needs the file to itself for a moment (other
// connections must not be inside a transaction). Returns the reason on failure, nullopt on success.
std::optional<QString> rebuildFileKeys(const QString &path);

} // namespace kovrida
