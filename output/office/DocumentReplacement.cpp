#include "output/office/DocumentReplacement.h"

#include "output/office/OfficeWorkFolder.h"

#include <QFile>
#include <QSaveFile>

namespace kovrida {

namespace {

OfficeError fileError(const QString &message, const QString &path, const QFileDevice &file)
{
    return {OfficeErrorKind::File, message.arg(path, file.errorString())};
}

// Replaces the texts in the flat OpenDocument file `from` and writes the result to `to`.
std::optional<OfficeError> replaceInFile(const QString &from, const QString &to, const std::vector<TextReplacement> &replacements)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return fileError(QStringLiteral(u"Не удалось прочитать файл %1: %2"), from, in);
    const std::optional<QString> replaced = replaceInFlatOdt(QString::fromUtf8(in.readAll()), replacements);
    if (!replaced)
        return OfficeError{OfficeErrorKind::File, QStringLiteral(u"LibreOffice записал документ %1 с ошибкой разметки.").arg(from)};
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(replaced->toUtf8()) < 0 || !out.commit())
        return fileError(QStringLiteral(u"Не удалось записать файл %1: %2"), to, out);
    return std::nullopt;
}

} // namespace

std::optional<OfficeError> replaceInDocument(const QString &source, const std::vector<TextReplacement> &replacements,
                                             const DocumentTarget &target, const OfficeRunOptions &options)
{
    const OfficeWorkFolder work;
    if (auto failure = work.error())
        return failure;
    const QString flat = work.filePath(QStringLiteral("document.fodt"));
    const QString filled = work.filePath(QStringLiteral("filled.fodt"));
    if (auto failure = convertDocument({source, {}}, {flat, {}, {}}, options))
        return failure;
    if (auto failure = replaceInFile(flat, filled, replacements))
        return failure;
    return convertDocument({filled, {}}, target, options);
}

} // namespace kovrida
