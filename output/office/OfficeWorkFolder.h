#pragma once

#include "output/office/OfficeError.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace kovrida {

// A fresh folder in the system's temporary folder for the files of one office operation (a
// profile of LibreOffice, a document on its way), removed with everything in it when the object
// goes.
class OfficeWorkFolder {
public:
    OfficeWorkFolder();

    // Why the folder could not be made; nullopt when it is there.
    std::optional<OfficeError> error() const;
    QString path() const { return mFolder.path(); }
    QString filePath(const QString &name) const { return mFolder.filePath(name); }

private:
    QTemporaryDir mFolder;
};

} // namespace kovrida
