#pragma once

#include <QColor>
#include <QString>

namespace kovrida {

class ReportPage;

// Draws the blank form 0401060 onto an A4 page: its lines, frames, captions and form code, the
// captions in `fontFamily`, everything in `colour`.
void drawBlankOrderForm(ReportPage &page, const QString &fontFamily, const QColor &colour = Qt::black);

} // namespace kovrida
