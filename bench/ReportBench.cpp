// A 200-page report made and written to PDF by the report engine, beside the same content drawn
// straight onto Qt's QPdfWriter by hand: the engine's pages and their replay should cost little over
// the direct drawing.
#include "bench/DirectPdf.h"
#include "output/report/ReportExport.h"
#include "output/report/SampleReport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <array>

namespace kovrida {
namespace {

constexpr int kPages = 200;
constexpr int kResolution = 1200;

void BM_EngineMakesAndWritesPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("engine.pdf"));
    for (auto _ : state) {
        const ExportedReport exported = exportReport(sampleReport(kPages), PageFilter{}, fileName);
        if (exported.failure)
            state.SkipWithError(exported.failure->message.toStdString().c_str());
    }
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineMakesAndWritesPdf)->Unit(benchmark::kMillisecond);

// The replay alone: the pages made once, written each time.
void BM_EngineWritesPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("engine.pdf"));
    const Report report = sampleReport(kPages);
    for (auto _ : state) {
        if (OutputResult failure = writePdf(report, PageFilter{}.pages(kPages), fileName))
            state.SkipWithError(failure->message.toStdString().c_str());
    }
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineWritesPdf)->Unit(benchmark::kMillisecond);

// The sample report's page drawn with QPainter calls of its own, as a program without the engine
// would: the title, the page number, the box with its rule, the paragraph wrapped by Qt, the lines
// of the form's font sizes.
void drawSamplePageDirectly(QPainter &painter, const QPdfWriter &writer, int page)
{
    const double mm = writer.resolution() / 25.4;
    QFont title(QStringLiteral("Times New Roman"));
    title.setPointSizeF(12.0);
    title.setBold(true);
    QFont plain(QStringLiteral("Times New Roman"));
    plain.setPointSizeF(10.0);

    painter.setFont(title);
    painter.drawText(QPointF(20 * mm, 20 * mm), QStringLiteral("Пробный отчет"));
    painter.setFont(plain);
    painter.drawText(QRectF(20 * mm, 15 * mm, 170 * mm, 6 * mm), Qt::AlignRight,
                     QStringLiteral("Страница %1 из %2").arg(page).arg(kPages));
    painter.drawRect(QRectF(20 * mm, 30 * mm, 170 * mm, 40 * mm));
    painter.drawLine(QPointF(20 * mm, 50 * mm), QPointF(190 * mm, 50 * mm));
    painter.drawText(QRectF(22 * mm, 32 * mm, 166 * mm, 16 * mm), Qt::TextWordWrap,
                     QStringLiteral("Оплата по счету № 15 от 01.12.2026 за поставку канцелярских товаров согласно "
                                    "договору № 7/2026 от 10.01.2026. Сумма 12 500-00, в т.ч. НДС (22%) 2 254-10. "
                                    "Съешь же ещё этих мягких французских булок, да выпей чаю."));
    double baseline = 80 * mm;
    for (double points : std::array{7.0, 8.0, 9.0, 10.0, 11.0, 12.0}) {
        QFont font = plain;
        font.setPointSizeF(points);
        painter.setFont(font);
        painter.drawText(QPointF(20 * mm, baseline),
                         QStringLiteral("Размер %1 пт: ИНН 7707083893, счет 40702810900000000001").arg(points));
        baseline += (points / 72.0 * 25.4 * 1.15 + 1.0) * mm;
    }
}

void BM_QPdfWriterDirect(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("direct.pdf"));
    for (auto _ : state) {
        DirectPdf pdf(fileName, kResolution);
        for (int page = 1; page <= kPages; ++page) {
            if (page > 1)
                pdf.writer.newPage();
            drawSamplePageDirectly(pdf.painter, pdf.writer, page);
        }
    }
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QPdfWriterDirect)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kovrida
