#include "output/office/OfficeWorkFolder.h"

#include <QDir>

namespace kovrida {

OfficeWorkFolder::OfficeWorkFolder()
    : mFolder(QDir(QDir::tempPath()).filePath(QStringLiteral("kovrida-office-XXXXXX")))
{
}

std::optional<OfficeError> OfficeWorkFolder::error() const
{
    if (mFolder.isValid())
        return std::nullopt;
    return OfficeError{OfficeErrorKind::File, QStringLiteral(u"Не удалось создать временную папку: %1").arg(mFolder.errorString())};
}

} // namespace kovrida
