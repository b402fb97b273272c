#include "directories/bik/Ed807Reader.h"

#include "directories/bik/Ed807Parser.h"
#include "directories/bik/ZipEntryDevice.h"

#include <QFile>
#include <QFileInfo>

namespace kovrida {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;
constexpr qint64 kSignatureSize = 4;

// A zip archive starts with a file header, or with the end record when it is empty.
bool isZip(QFile &file)
{
    const QByteArray start = file.peek(kSignatureSize);
    return start == QByteArrayLiteral("PK\x03\x04") || start == QByteArrayLiteral("PK\x05\x06");
}

QString quoted(const QString &path)
{
    return u"«%1»"_s.arg(QFileInfo(path).fileName());
}

qint64 megabytesUp(qint64 bytes)
{
    return (bytes + kMegabyte - 1) / kMegabyte;
}

// False and a message for a text that is empty or too large to be a directory.
bool isSizeSane(qint64 size, const QString &shownName, QString &error)
{
    if (size == 0) {
        error = u"Файл %1 пуст."_s.arg(shownName);
        return false;
    }
    if (size > kEd807MaxXmlSize) {
        error = u"Файл %1 слишком велик для справочника БИК: %2 МБ при допустимых %3 МБ."_s.arg(
            shownName, QString::number(megabytesUp(size)), QString::number(kEd807MaxXmlSize / kMegabyte));
        return false;
    }
    return true;
}

std::optional<Ed807Directory> readZip(const QString &path, QString &error,
                                      const std::function<void(int)> &progress)
{
    const auto entry = ZipEntryDevice::openOnlyXml(path, error);
    if (!entry)
        return std::nullopt;
    const QString shownName = u"«%1» из архива %2"_s.arg(entry->entryName(), quoted(path));
    if (!isSizeSane(entry->size(), shownName, error))
        return std::nullopt;
    auto directory = Ed807Parser(*entry, shownName, progress).parse(error);
    if (entry->failed()) {
        error = u"Архив %1 повреждён: файл «%2» в нём не распаковывается."_s.arg(quoted(path), entry->entryName());
        return std::nullopt;
    }
    return directory;
}

} // namespace

std::optional<Ed807Directory> readEd807(const QString &path, QString &error,
                                        const std::function<void(int)> &progress)
{
    const QString shownName = quoted(path);
    QFile file(path);
    if (!file.exists()) {
        error = u"Файл %1 не найден."_s.arg(shownName);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = u"Не удалось открыть файл %1."_s.arg(shownName);
        return std::nullopt;
    }
    if (isZip(file)) {
        file.close();
        return readZip(path, error, progress);
    }
    if (!isSizeSane(file.size(), shownName, error))
        return std::nullopt;
    return Ed807Parser(file, shownName, progress).parse(error);
}

} // namespace kovrida
