#pragma once

#include <QString>

#include <optional>

namespace kovrida {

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

} // namespace kovrida
