#include "store/StorePaths.h"

#include <QDir>

namespace kovrida {

QString StorePaths::filePath(DataFile file) const
{
    const QDir data(dataFolder);
    switch (file) {
    case DataFile::Plat: return data.filePath(QStringLiteral("plat.dat"));
    case DataFile::CdKbk: return data.filePath(QStringLiteral("CdKBK.dat"));
    case DataFile::GrKbk: return data.filePath(QStringLiteral("GrKBK.dat"));
    case DataFile::RArchive: return data.filePath(QStringLiteral("RArchive/RArchive.dat"));
    case DataFile::ListFormat: return listFormatFile;
    case DataFile::Memory:
    case DataFile::Chosen: break;
    }
    return QString();
}

bool StorePaths::onServer(DataFile file) const
{
    return !server.isEmpty() && keptInDataFolder(file);
}

bool keptInDataFolder(DataFile file)
{
    switch (file) {
    case DataFile::Plat:
    case DataFile::CdKbk:
    case DataFile::GrKbk:
    case DataFile::RArchive: return true;
    case DataFile::ListFormat:
    case DataFile::Memory:
    case DataFile::Chosen: break;
    }
    return false;
}

} // namespace kovrida
