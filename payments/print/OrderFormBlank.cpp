/*
 * Draws the empty form 0401060 onto the page. The fixed line table and the two frames go down as
 * hairlines, then each caption from the caption table is fitted into its inset cell, and last the
 * form code is written into the code frame. Nothing here depends on an order, so the same blank
 * serves every order.
 */
#include "payments/print/OrderFormBlank.h"

#include "output/report/TextFit.h"
#include "payments/print/OrderFormGeometry.h"

namespace kovrida {

using namespace orderform;

namespace {

void drawCaption(ReportPage &page, const FormCaption &caption, const QString &fontFamily, const QColor &colour)
{
    const ReportFont font{fontFamily, caption.points};
    // The blank's captions are fixed texts that fit their cells at the smallest caption size.
    const QRectF area = textArea(caption.cell);
    // A caption that does not fit even at kMinCaptionPoints is skipped. The last argument lets it
    // take several lines, so "Сумма\nпрописью" can keep its two.
    if (const auto fitted = fitText(caption.text.toString(), font, area.size(), kMinCaptionPoints, true))
        placeText(page, area, *fitted, caption.alignment, colour);
}

} // namespace

void drawBlankOrderForm(ReportPage &page, const QString &fontFamily, const QColor &colour)
{
    for (const FormLine &line : kLines)
        page.add(PageLine{onPage(line.x1, line.y1), onPage(line.x2, line.y2), kHairlineMm, colour});
    page.add(PageBox{onPage(kCodeFrame), kHairlineMm, colour, {}});
    page.add(PageBox{onPage(kStatusFrame), kHairlineMm, colour, {}});
    for (const FormCaption &caption : kCaptions)
        drawCaption(page, caption, fontFamily, colour);
    drawCaption(page, FormCaption{kCodeFrame, kFormCode, kCentre, kCodePoints}, fontFamily, colour);
}

} // namespace kovrida
