// A 20-page report of page images made into an ODT document through the office layer, beside
// LibreOffice converting the same flat ODT when the benchmark runs it directly. The difference is
// the layer's own work: writing the flat ODT with the images embedded, the profile and work
// folders, and moving the document into place. Both runs start LibreOffice with the same switches
// and a fresh profile.
//
//   build/bench/office_bench [--benchmark_filter=...]
#include "output/office/PageImageDocument.h"
#include "output/office/PageImageFlatOdt.h"
#include "output/report/ReportFiles.h"
#include "output/report/SampleReport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace kovrida {
namespace {

constexpr int kPages = 20;

// The sample report's pages as the report engine draws them for office documents, and the flat
// ODT the layer makes of them.
class ReportPages {
public:
    ReportPages()
    {
        QList<int> numbers;
        for (int page = 1; page <= kPages; ++page)
            numbers << page;
        const auto fileOfPage = [this](int page) { return file(QStringLiteral("page-%1.png").arg(page)); };
        if (writePageImages(sampleReport(kPages), numbers, "PNG", kPageImageDpi, fileOfPage, mPages.files))
            qFatal("cannot write the page images");
        if (writePageImageFlatOdt(mPages, flatOdt()))
            qFatal("cannot write the flat ODT");
    }
    const PageImages &pages() const { return mPages; }
    QString flatOdt() const { return file(QStringLiteral("report.fodt")); }
    QString file(const QString &name) const { return mFolder.filePath(name); }

private:
    QTemporaryDir mFolder;
    PageImages mPages;
};

// LibreOffice converting the flat ODT to ODT, run as one would from a shell; its wall time in seconds.
double convertDirectly(const ReportPages &report)
{
    const QTemporaryDir profile;
    const QString output = report.file(QStringLiteral("direct"));
    QDir().mkpath(output);
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("soffice"),
                  {QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                   QStringLiteral("-env:UserInstallation=") + QString::fromLatin1(QUrl::fromLocalFile(profile.path()).toEncoded()),
                   QStringLiteral("--convert-to"), QStringLiteral("odt"), QStringLiteral("--outdir"), output, report.flatOdt()});
    process.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (process.exitCode() != 0 || !QFile::exists(QDir(output).filePath(QStringLiteral("report.odt"))))
        qFatal("soffice failed: %s", process.readAllStandardError().constData());
    return seconds;
}

void BM_PageImageOdt(benchmark::State &state)
{
    const ReportPages report;
    const QString target = report.file(QStringLiteral("layer.odt"));
    double oursTotal = 0;
    double directTotal = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (const auto error = makePageImageDocument(report.pages(), {target, {}, {}}, {}))
            qFatal("%s", qPrintable(error->message));
        const double ours = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(ours);
        oursTotal += ours;
        directTotal += convertDirectly(report);
    }
    state.counters["layer_ms"] = oursTotal * 1000 / double(state.iterations());
    state.counters["soffice_ms"] = directTotal * 1000 / double(state.iterations());
    state.counters["ratio"] = oursTotal / directTotal;
}

BENCHMARK(BM_PageImageOdt)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kovrida
