/*
 * Runs import-statement by passing its single file argument to importBankStatement and reporting
 * the outcome. A failure prints its trimmed message on err, exiting kExitDataError for StoreFailed
 * and kExitBadUsage for every other failure kind. On success the summary lines go to out, then one
 * line for each unmatched document.
 */
#include "cli/StatementCommands.h"

#include "cli/ExitCode.h"
#include "payments/exchange/StatementImport.h"

#include <QTextStream>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kCommand = u"import-statement"_s;

int usage(QTextStream &err)
{
    err << u"Использование:\n  import-statement ФАЙЛ\n"_s;
    return kExitBadUsage;
}

} // namespace

bool isStatementCommand(const QString &name)
{
    return name == kCommand;
}

int runStatementCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err)
{
    // args must be exactly the command word and the file; a missing file or extra words print the
    // usage.
    if (args.size() != 2 || args.at(0) != kCommand)
        return usage(err);
    const StatementImportOutcome outcome = importBankStatement(session, args.at(1));
    if (outcome.failure != StatementImportFailure::None) {
        err << statementImportFailureMessage(outcome).trimmed() << u'\n';
        return outcome.failure == StatementImportFailure::StoreFailed ? kExitDataError : kExitBadUsage;
    }
    for (const QString &line : statementImportSummary(outcome))
        out << line << u'\n';
    for (const StatementDocument &document : outcome.unmatched)
        out << u"  не найдена: "_s << statementDocumentText(document) << u'\n';
    return kExitOk;
}

} // namespace kovrida
