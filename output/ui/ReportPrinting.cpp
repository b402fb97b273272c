#include "output/ui/ReportPrinting.h"

#include "output/report/PagePainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace kovrida {

namespace {

QPageLayout::Orientation layoutOrientation(PageOrientation orientation)
{
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void preparePrinter(QPrinter &printer, const Report &report, const PrintSettings &settings)
{
    if (!settings.pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(settings.pdfFile);
    } else if (!settings.printerName.isEmpty()) {
        printer.setPrinterName(settings.printerName);
    }
    printer.setDocName(report.title);
    printer.setFullPage(true);
    printer.setCopyCount(settings.copies);
    printer.setCollateCopies(settings.collate);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), layoutOrientation(report.orientation), QMarginsF()));
}

// The pages in the order the sheets come out when the printer cannot make copies itself: the whole
// report again for each collated copy, each page again for uncollated ones.
QList<int> sheetsInOrder(const QList<int> &pages, const PrintSettings &settings)
{
    QList<int> sheets;
    if (settings.collate) {
        for (int copy = 0; copy < settings.copies; ++copy)
            sheets << pages;
        return sheets;
    }
    for (const int page : pages)
        sheets << QList<int>(settings.copies, page);
    return sheets;
}

} // namespace

OutputResult printReport(const Report &report, const QList<int> &pages, const PrintSettings &settings)
{
    if (pages.isEmpty())
        return std::nullopt;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report, settings);
    QList<int> sheets = pages;
    if (settings.copies > 1 && !printer.supportsMultipleCopies()) {
        sheets = sheetsInOrder(pages, settings);
        printer.setCopyCount(1);
    }
    const ReportPage &firstPage = report.pages.at(sheets.first() - 1);
    printer.setPageOrientation(layoutOrientation(firstPage.orientation()));
    QPainter painter;
    if (!painter.begin(&printer))
        return OutputFailure{QStringLiteral("Не удалось начать печать на принтере ") + printer.printerName() +
                             QStringLiteral(" !")};
    for (qsizetype index = 0; index < sheets.size(); ++index) {
        const ReportPage &page = report.pages.at(sheets.at(index) - 1);
        if (index > 0) {
            printer.setPageOrientation(layoutOrientation(page.orientation()));
            printer.newPage();
        }
        paintPage(painter, page, printer.paperRect(QPrinter::DevicePixel));
    }
    if (!painter.end())
        return OutputFailure{QStringLiteral("Печать отчета не завершена !")};
    return std::nullopt;
}

} // namespace kovrida
