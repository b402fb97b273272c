#include "output/ui/PageView.h"

#include "output/report/PagePainter.h"

#include <QPainter>

namespace kovrida {

namespace {

// The smallest sheet the view keeps room for, in pixels along its long side.
constexpr int kSmallestSheet = 400;

} // namespace

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(kSmallestSheet, static_cast<int>(kSmallestSheet * kA4ShortSideMm / kA4LongSideMm));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PageView::setPage(ReportPage page)
{
    mPage = std::move(page);
    update();
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QSizeF sheet = mPage.sizeMm().scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF place(QPointF((width() - sheet.width()) / 2, (height() - sheet.height()) / 2), sheet);
    painter.fillRect(place, Qt::white);
    paintPage(painter, mPage, place);
}

} // namespace kovrida
