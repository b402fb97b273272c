/*
 * Parses the words of the clients command and hands the work to the counterparty exchange. Export
 * and template write a spreadsheet through exportCounterparties, and import reads one through
 * importCounterparties. runSpreadsheetCommand checks the command word and the file's extension
 * first, so no exchange call is made for a file outside the three extensions. The same extension
 * chooses the spreadsheet suite. Failures reach err as a message folded onto one line, with an
 * exit code for each kind of failure.
 */
#include "cli/SpreadsheetCommands.h"

#include "cli/CommandOptions.h"
#include "cli/ExitCode.h"
#include "directories/sheet/CounterpartyExchange.h"

#include <QFileInfo>
#include <QTextStream>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kCommand = u"clients"_s;
const QStringList kSpreadsheetExtensions{u"ods"_s, u"xls"_s, u"xlsx"_s};

int usage(QTextStream &err)
{
    err << u"Использование:\n"
           u"  clients export ФАЙЛ\n"
           u"  clients template ФАЙЛ\n"
           u"  clients import ФАЙЛ [--duplicates skip|add]\n"
           u"ФАЙЛ: .ods, .xls или .xlsx\n"_s;
    return kExitBadUsage;
}

SheetSuite suiteOf(const QString &file)
{
    // Only .ods goes to SheetSuite::Calc, and .xls and .xlsx both go to Excel, in any letter case
    // since the suffix is lowercased; runSpreadsheetCommand has already limited the suffix to
    // these three.
    return QFileInfo(file).suffix().toLower() == u"ods"_s ? SheetSuite::Calc : SheetSuite::Excel;
}

int exportFile(const QString &file, SheetContent content, Session &session, QTextStream &out, QTextStream &err)
{
    // A returned failure means nothing was exported: its message goes to err and the exit is
    // kExitWriteFailed.
    if (const auto failure = exportCounterparties(session, file, content, suiteOf(file), {})) {
        err << messageOnOneLine(*failure) << u'\n';
        return kExitWriteFailed;
    }
    // On success out gets only the file path exactly as it was given on the command line.
    out << file << u'\n';
    return kExitOk;
}

int importFile(const QString &file, bool skipDuplicates, Session &session, QTextStream &out, QTextStream &err)
{
    SheetImportOptions options;
    options.skipDuplicateNames = skipDuplicates;
    const SheetImportResult result = importCounterparties(session, file, options);
    if (result.failure) {
        err << messageOnOneLine(*result.failure) << u'\n';
        // A refused import exits with kExitDataError; any other failure counts as bad usage.
        return result.refused ? kExitDataError : kExitBadUsage;
    }
    out << messageOnOneLine(importReport(result)) << u'\n';
    return kExitOk;
}

} // namespace

bool isSpreadsheetCommand(const QString &name)
{
    return name == kCommand;
}

int runSpreadsheetCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err)
{
    const QString operation = args.value(1);
    const QString file = args.value(2);
    // args.value gives an empty string past the end, so a missing operation or file comes here and
    // prints the usage, because an empty name has no suffix in the list.
    if (args.value(0) != kCommand || !kSpreadsheetExtensions.contains(QFileInfo(file).suffix().toLower()))
        return usage(err);
    // Export and template take exactly three words; template writes only the header
    // (SheetContent::Header). Export with extra words falls through to the import check and so to
    // the usage.
    if ((operation == u"export"_s || operation == u"template"_s) && args.size() == 3)
        return exportFile(file, operation == u"export"_s ? SheetContent::Directory : SheetContent::Header, session, out, err);
    if (operation != u"import"_s)
        return usage(err);
    // Import accepts either nothing after the file, which adds duplicates, or exactly --duplicates
    // skip|add; e.g. clients import a.xlsx --duplicates skip gives rest = [--duplicates, skip] and
    // so skipDuplicates true.
    const QStringList rest = args.mid(3);
    if (rest.isEmpty())
        return importFile(file, false, session, out, err);
    if (rest.size() == 2 && rest[0] == u"--duplicates"_s && (rest[1] == u"skip"_s || rest[1] == u"add"_s))
        return importFile(file, rest[1] == u"skip"_s, session, out, err);
    return usage(err);
}

} // namespace kovrida
