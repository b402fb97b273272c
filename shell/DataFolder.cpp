#include "shell/DataFolder.h"

#include <QDir>

namespace kovrida {

DataFolder::DataFolder(const std::optional<QString> &given)
    : mPath(QDir::cleanPath(QDir::current().absoluteFilePath(given.value_or(QStringLiteral(".")))))
{
}

QString DataFolder::file(const QString &name) const
{
    return QDir(mPath).absoluteFilePath(name);
}

} // namespace kovrida
