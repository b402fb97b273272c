/*
 * Draws a 16-pixel printer on a transparent pixmap and, for the crossed variant, adds a red cross
 * over the whole square.
 */
#include "payments/ui/PrinterIcons.h"

#include <QPainter>
#include <QPixmap>

namespace kovrida {

namespace {

constexpr int kSide = 16;

void drawPrinter(QPainter &painter)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 8, 5);     // the paper going in
    painter.setBrush(Qt::lightGray);
    painter.drawRect(1, 6, 14, 6);    // the body
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 8, 5);    // the printed page
}

} // namespace

QIcon printerIcon(PaymentOrderEditor::PrinterIcon which)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawPrinter(painter);
    // The two lines run corner to corner, from (1,1) to (14,14) and back, 2 pixels wide, so the
    // cross stays inside the square.
    if (which == PaymentOrderEditor::PrinterIcon::CrossedPrinter) {
        painter.setPen(QPen(Qt::red, 2));
        painter.drawLine(1, 1, kSide - 2, kSide - 2);
        painter.drawLine(kSide - 2, 1, 1, kSide - 2);
    }
    return QIcon(pixmap);
}

} // namespace kovrida
