#include "cli/DirectoriesCommands.h"

#include "cli/ExitCode.h"
#include "directories/bik/BikImport.h"
#include "framework/ScriptedMessageBox.h"
#include "output/TemporaryFolder.h"

#include <QDir>
#include <QTextStream>

namespace kovrida {

namespace {

int usage(QTextStream &err)
{
    err << QStringLiteral(u"Использование:\n"
                          u"  import-bik ФАЙЛ   загрузить справочник БИК (bank.kvd или ED807 Банка России, xml или zip)\n");
    return kExitBadUsage;
}

// A message as lines of text: "|" breaks the line, blanks around the lines go.
QString plainText(const QString &message)
{
    QStringList lines;
    for (const QString &line : message.split(u'|')) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines.join(u'\n');
}

// Everything but the success message (the summary says it) goes to `err`.
void printMessages(const ScriptedMessageBox &box, QTextStream &err)
{
    for (const MessageBoxRequest &request : box.shown()) {
        if (request.icon != MessageIcon::Information)
            err << plainText(request.text) << u'\n';
    }
}

void printSummary(const QString &path, const BikImportResult &result, QTextStream &out)
{
    const QString source = result.source == BikFileKind::Ed807 ? QStringLiteral(u"справочник БИК Банка России (ED807)")
                                                               : QStringLiteral(u"справочник БИК и КБК (bank.kvd)");
    out << QStringLiteral(u"Файл %1: %2\n").arg(QDir::toNativeSeparators(path), source);
    out << QStringLiteral(u"Версия справочника: %1\n").arg(formatDate(result.version));
    if (result.banks == BikImportOutcome::Committed) {
        out << QStringLiteral(u"Банков записано: %1 (исключенных из справочника: %2), городов: %3\n")
                   .arg(result.banksWritten)
                   .arg(result.excludedBanks)
                   .arg(result.towns);
    } else if (result.banks != BikImportOutcome::NotRun) {
        out << QStringLiteral(u"Справочник БИК оставлен без изменений\n");
    }
    out << QStringLiteral(u"Записей в справочнике БИК: было %1, стало %2\n").arg(result.banksBefore).arg(result.banksAfter);
    if (result.codes == BikImportOutcome::Committed)
        out << QStringLiteral(u"Кодов КБК: %1, групп: %2\n").arg(result.codesWritten).arg(result.groups);
    else if (result.codes != BikImportOutcome::NotRun)
        out << QStringLiteral(u"Справочник КБК оставлен без изменений\n");
}

int importBik(const QString &path, Session &session, QTextStream &out, QTextStream &err)
{
    ScriptedMessageBox box;
    const BikImportResult result = importBikFile(session, box, path, BikCountry::Russia, temporaryFolder(std::nullopt));
    printMessages(box, err);
    if (result.badFile)
        return kExitBadUsage;
    printSummary(path, result, out);
    return result.incomplete() ? kExitDataError : kExitOk;
}

} // namespace

int runDirectoriesCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err)
{
    if (args.size() == 2 && args[0] == u"import-bik")
        return importBik(args[1], session, out, err);
    return usage(err);
}

} // namespace kovrida
