#pragma once

#include "output/report/ReportPage.h"

#include <QFont>
#include <QRectF>
#include <QStringList>

#include <optional>

namespace kovrida {

// The Qt font of a report font, sized in points and drawn without hinting, so that text measures
// the same on the screen, the printer and a PDF.
QFont qtFont(const ReportFont &font);

// Measures of text in millimetres, taken at a fine resolution so that they hold for every device.
double textWidthMm(const QString &text, const ReportFont &font);
double ascentMm(const ReportFont &font);
double lineSpacingMm(const ReportFont &font);

// `text` broken into lines no wider than `widthMm`: at blanks where it can, inside a word too long
// for a line of its own; a line break of the text always breaks the line.
QStringList wrapText(const QString &text, const ReportFont &font, double widthMm);

// Text laid into a box: the font it needs and its lines.
struct FittedText {
    ReportFont font;
    QStringList lines;
};

// Lays `text` into a box of `size` (millimetres): at the font's own size when it fits, otherwise at
// the largest smaller size, in half points, down to `minPointSize`. Lines wrap only when `wrap` is
// set (otherwise the text must fit on one line). nullopt when even the smallest size cannot hold it.
std::optional<FittedText> fitText(const QString &text, const ReportFont &font, QSizeF size,
                                  double minPointSize, bool wrap);

// Writes fitted text into `box` of `page`: the lines one under another, aligned in the box by
// `alignment` (left, right or centred; top, bottom or centred as a block), in `colour`.
void placeText(ReportPage &page, const QRectF &box, const FittedText &text,
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, const QColor &colour = Qt::black);

} // namespace kovrida
