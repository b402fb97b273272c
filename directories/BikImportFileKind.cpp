/*
 * Tells the kind of an import file by its size and first bytes and turns each kind that cannot be
 * imported into its message. bikFileKind checks existence, emptiness and size before it opens the
 * file, so a file over the limit is never read. bikFileProblem gives nullopt only for a
 * distribution or an ED807.
 */
#include "directories/BikImportFileKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kovrida {

namespace {

// Enough of the start of a file to tell the kinds apart.
constexpr qint64 kSniffBytes = 64;

bool isXml(QByteArrayView start)
{
    // A UTF-8 byte-order mark is skipped, and trimmed() drops leading whitespace, so "\n  <?xml"
    // counts as XML.
    const QByteArrayView utf8Bom("\xEF\xBB\xBF");
    if (start.startsWith(utf8Bom))
        start = start.sliced(utf8Bom.size());
    const QByteArray text = start.toByteArray().trimmed();
    return text.startsWith('<');
}

} // namespace

BikFileKind bikFileKind(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return BikFileKind::Missing;
    if (info.size() == 0)
        return BikFileKind::Empty;
    if (info.size() > kMaxBikFileSize)
        return BikFileKind::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BikFileKind::Unknown;
    const QByteArray start = file.read(kSniffBytes);
    // The SQLite header is 16 bytes including its final zero byte; the length is given so that the
    // zero is compared too.
    if (start.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return BikFileKind::Distribution;
    // A zip local-file signature is taken as ED807 without looking inside; readEd807 checks the
    // content later.
    if (start.startsWith("PK\x03\x04") || isXml(start))
        return BikFileKind::Ed807;
    return BikFileKind::Unknown;
}

std::optional<QString> bikFileProblem(BikFileKind kind, const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    switch (kind) {
    case BikFileKind::Missing: return QStringLiteral(u"Не удалось найти файл с cправочником БИК !");
    case BikFileKind::Empty: return QStringLiteral(u" Файл %1 пуст: справочника в нем нет.").arg(name);
    case BikFileKind::TooLarge:
        return QStringLiteral(u" Файл %1 слишком велик для справочника БИК (больше %2 МБайт).")
            .arg(name)
            .arg(kMaxBikFileSize / (1024 * 1024));
    case BikFileKind::Unknown:
        return QStringLiteral(u" Файл %1 не является справочником БИК и КБК (bank.kvd)| "
                              u"или справочником БИК Банка России (ED807).")
            .arg(name);
    case BikFileKind::Distribution:
    case BikFileKind::Ed807: break;
    }
    return std::nullopt;
}

} // namespace kovrida
