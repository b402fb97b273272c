/*
 * Runs check-update. It validates the words, then asks findProgramUpdate, using a random choice of
 * server, whether a newer program exists. With --download it fetches the update into the named
 * file. Every message is reduced to plain text for the console.
 */
#include "cli/UpdateCommand.h"

#include "cli/ConsoleMessageBox.h"
#include "cli/ExitCode.h"
#include "shell/UpdateCheck.h"

#include <QTextStream>

namespace kovrida {

namespace {

int usage(QTextStream &err)
{
    err << QStringLiteral(u"Использование: check-update [--download ФАЙЛ]   проверка и загрузка обновления программы\n");
    return kExitBadUsage;
}

} // namespace

int runUpdateCommand(const QStringList &args, const MakerServers &servers, DayNumber versionDate, QTextStream &out,
                     QTextStream &err)
{
    const bool download = args.value(1) == u"--download";
    // Alone, check-update is one word; with --download it needs exactly one more, the file, e.g.
    // check-update --download u.pkg is three words.
    if (args.size() != (download ? 3 : 1))
        return usage(err);
    const UpdateLookup lookup = findProgramUpdate(servers, MakerServers::random(), versionDate);
    if (lookup.availability == UpdateAvailability::Unknown) {
        err << plainText(noUpdateInformationMessage().text) << u'\n';
        return kExitDataError;
    }
    if (lookup.availability == UpdateAvailability::Current) {
        out << plainText(currentVersionMessage().text) << u'\n';
        return kExitOk;
    }
    out << QStringLiteral(u"Доступно обновление от %1 (сейчас Вы работаете с версией от %2): %3\n")
               .arg(formatDate(lookup.update.date), formatDate(versionDate), lookup.update.link);
    // Without --download, knowing that a newer program exists is itself a successful answer.
    if (!download)
        return kExitOk;
    const UpdateDownload result = downloadUpdate(lookup.update, args.at(2));
    const QString text = plainText(downloadMessage(result, false).text);
    if (result.installable()) {
        out << text << u'\n';
        return kExitOk;
    }
    err << text << u'\n';
    // A package that is not installable exits kExitDataError when the download failed outright,
    // and kExitCheckFailed otherwise.
    return result.failure ? kExitDataError : kExitCheckFailed;
}

} // namespace kovrida
