#include "output/ui/PageCanvas.h"

#include "output/report/PagePainter.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace kovrida {

namespace {

// The gap around and between the sheets, in screen pixels.
constexpr int kGap = 12;
constexpr int kPercent = 100;
const QColor kDeskColour(128, 128, 128);

} // namespace

PageCanvas::PageCanvas(const Report &report, QWidget *parent)
    : QWidget(parent), mReport(report)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resizeToGroup();
}

void PageCanvas::showFrom(int firstPage)
{
    mFirstPage = std::max(1, firstPage);
    resizeToGroup();
    update();
}

void PageCanvas::setLayout(int across, int down)
{
    mAcross = std::max(1, across);
    mDown = std::max(1, down);
    resizeToGroup();
    update();
}

void PageCanvas::setZoom(int percent)
{
    mZoom = std::max(1, percent);
    resizeToGroup();
    update();
}

double PageCanvas::pixelsPerMm() const
{
    return logicalDpiX() / kMillimetresPerInch * mZoom / kPercent;
}

// The place of one sheet on the screen: wide and high enough for every page of the report.
QSizeF PageCanvas::cellSize() const
{
    QSizeF largest;
    for (const ReportPage &page : mReport.pages)
        largest = largest.expandedTo(page.sizeMm());
    if (largest.isEmpty())
        largest = pageSizeMm(mReport.orientation);
    return largest * pixelsPerMm();
}

QPointF PageCanvas::cellOrigin(int slot) const
{
    const QSizeF cell = cellSize();
    return {kGap + slot % mAcross * (cell.width() + kGap), kGap + slot / mAcross * (cell.height() + kGap)};
}

void PageCanvas::resizeToGroup()
{
    const QSizeF cell = cellSize();
    setFixedSize(static_cast<int>(kGap + mAcross * (cell.width() + kGap)),
                 static_cast<int>(kGap + mDown * (cell.height() + kGap)));
}

void PageCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), kDeskColour);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int pageCount = static_cast<int>(mReport.pages.size());
    for (int slot = 0; slot < pagesShown() && mFirstPage + slot <= pageCount; ++slot) {
        const ReportPage &page = mReport.pages.at(mFirstPage + slot - 1);
        const QRectF sheet(cellOrigin(slot), page.sizeMm() * pixelsPerMm());
        if (!sheet.intersects(event->rect()))
            continue;
        painter.fillRect(sheet, Qt::white);
        paintPage(painter, page, sheet);
    }
}

} // namespace kovrida
