#include "shell/ListFormatFile.h"

#include "framework/MessageBox.h"
#include "output/FileNameParts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kovrida {

namespace {

const QString kFileName = QStringLiteral("ListFormat.kvb");

bool isWritableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

void reportUnusableFolder(const QString &folder, MessageBox &box)
{
    box.show({QStringLiteral("Внимание !"),
              QStringLiteral(" Нет доступа к папке хранения файлов с настройками форматов списков программы !|"
                             " Проблемная папка: ")
                  + QDir::toNativeSeparators(folder) + QStringLiteral("||")
                  + QStringLiteral(" Для хранения файлов с настройками будет использована рабочая папка ОС Windows."),
              MessageIcon::Warning, {QStringLiteral("Увидел(а)")}, 0});
}

QString fallbackFolder(const ListFormatFallbacks &fallbacks)
{
    const QString &data = fallbacks.applicationData;
    if (!data.isEmpty() && QDir().mkpath(data) && isWritableFolder(data))
        return withTrailingSeparator(data);
    return withTrailingSeparator(fallbacks.temporary);
}

} // namespace

ListFormatFallbacks ListFormatFallbacks::system()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation), QDir::tempPath()};
}

QString listFormatFile(const std::optional<QString> &fpathFolder, MessageBox &box, const ListFormatFallbacks &fallbacks)
{
    if (fpathFolder) {
        const QString folder = withTrailingSeparator(*fpathFolder);
        if (isWritableFolder(folder))
            return folder + kFileName;
        reportUnusableFolder(folder, box);
    }
    return fallbackFolder(fallbacks) + kFileName;
}

} // namespace kovrida
