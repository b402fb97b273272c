#pragma once

#include <QString>

#include <optional>

namespace kovrida {

// The folder of the data files. It is fixed when the program starts, so a later change of the
// current folder does not move it.
class DataFolder {
public:
    // The folder given on the command line, made absolute against the current folder; without
    // one, the current folder itself.
    explicit DataFolder(const std::optional<QString> &given = std::nullopt);

    // The absolute, clean path, without a separator at the end (except for the root).
    const QString &path() const { return mPath; }

    // The absolute name of a file in the folder.
    QString file(const QString &name) const;

private:
    QString mPath;
};

} // namespace kovrida
