#include "cli/ReportCommands.h"

#include "cli/ExitCode.h"
#include "output/report/ReportExport.h"
#include "output/report/SampleReport.h"

namespace kovrida {

namespace {

constexpr auto kSampleUsage = "использование: kovrida-cli report-sample --pages N --out ФАЙЛ";

QString option(const QStringList &args, const QString &name)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 ? args.value(at + 1) : QString();
}

} // namespace

bool isReportCommand(const QString &name)
{
    return name == QStringLiteral("report-sample");
}

int runReportCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    bool numeric = false;
    const int pages = option(args, QStringLiteral("--pages")).toInt(&numeric);
    const QString fileName = option(args, QStringLiteral("--out"));
    if (!numeric || pages < 1 || fileName.isEmpty()) {
        err << kSampleUsage << Qt::endl;
        return kExitBadUsage;
    }
    const ExportedReport exported = exportReport(sampleReport(pages), PageFilter{}, fileName);
    if (exported.failure) {
        err << exported.failure->message << Qt::endl;
        return kExitWriteFailed;
    }
    for (const QString &file : exported.files)
        out << file << Qt::endl;
    return kExitOk;
}

} // namespace kovrida
