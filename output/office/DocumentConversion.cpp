#include "output/office/DocumentConversion.h"

#include "output/office/OfficeWorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kovrida {

namespace {

// The --convert-to argument: "ext", "ext:filter" or "ext:filter:options".
QString conversionSpec(const DocumentTarget &target)
{
    QStringList parts{QFileInfo(target.path).suffix()};
    if (!target.filter.isEmpty())
        parts << target.filter;
    if (!target.filter.isEmpty() && !target.filterOptions.isEmpty())
        parts << target.filterOptions;
    return parts.join(u':');
}

QStringList conversionArguments(const DocumentSource &source, const DocumentTarget &target, const QString &outputFolder)
{
    QStringList arguments{QStringLiteral("--convert-to"), conversionSpec(target), QStringLiteral("--outdir"), outputFolder};
    if (!source.importFilter.isEmpty())
        arguments << QStringLiteral("--infilter=") + source.importFilter;
    // A leading dash would read as a switch of LibreOffice's own.
    arguments << QFileInfo(source.path).absoluteFilePath();
    return arguments;
}

OfficeError fileError(const QString &message)
{
    return {OfficeErrorKind::File, message};
}

// Puts the produced file in the target's place.
std::optional<OfficeError> moveToTarget(const QString &produced, const QString &target)
{
    if (QFile::exists(target) && !QFile::remove(target))
        return fileError(QStringLiteral(u"Нет доступа к файлу: %1").arg(target));
    QFile file(produced);
    if (!file.rename(target))
        return fileError(QStringLiteral(u"Не удалось записать файл %1: %2").arg(target, file.errorString()));
    return std::nullopt;
}

} // namespace

std::optional<OfficeError> convertDocument(const DocumentSource &source, const DocumentTarget &target,
                                           const OfficeRunOptions &options)
{
    if (!QFileInfo(source.path).isReadable())
        return fileError(QStringLiteral(u"Нет доступа к файлу: %1").arg(source.path));
    const OfficeWorkFolder output;
    if (auto failure = output.error())
        return failure;

    const OfficeRunResult run = runOffice(conversionArguments(source, target, output.path()), options);
    if (run.error)
        return run.error;
    // LibreOffice names the result after the source; it is the one file in the folder.
    const QFileInfoList produced = QDir(output.path()).entryInfoList(QDir::Files);
    if (produced.size() != 1) {
        const QString message = QStringLiteral(u"LibreOffice не создал файл %1.").arg(target.path);
        return OfficeError{OfficeErrorKind::NoOutput, run.diagnostics.isEmpty() ? message : message + u'\n' + run.diagnostics};
    }
    return moveToTarget(produced.first().absoluteFilePath(), target.path);
}

} // namespace kovrida
