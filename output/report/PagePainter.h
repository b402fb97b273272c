#pragma once

#include "output/report/ReportPage.h"

#include <QRectF>

class QPainter;

namespace kovrida {

// Draws `page` with `painter` so that the whole sheet covers `sheet` (in the device's pixels): the
// preview at any zoom, a printer's page, a PDF page and a page picture all come from here.
void paintPage(QPainter &painter, const ReportPage &page, const QRectF &sheet);

} // namespace kovrida
