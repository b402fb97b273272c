#pragma once

#include <QString>

namespace kovrida {

// A temporary file of one import: the temporary folder + a fresh identifier + ".tmp". A leftover
// file of that name is deleted when it is made, and the file is deleted again when it goes.
class BikImportScratchFile {
public:
    explicit BikImportScratchFile(const QString &temporaryFolder);
    ~BikImportScratchFile();
    BikImportScratchFile(const BikImportScratchFile &) = delete;
    BikImportScratchFile &operator=(const BikImportScratchFile &) = delete;

    const QString &path() const { return mPath; }
    void remove() const;

private:
    QString mPath;
};

} // namespace kovrida
