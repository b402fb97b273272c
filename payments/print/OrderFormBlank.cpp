#include "payments/print/OrderFormBlank.h"

#include "output/report/TextFit.h"
#include "payments/print/OrderFormGeometry.h"

namespace kovrida {

using namespace orderform;

namespace {

void drawCaption(ReportPage &page, const FormCaption &caption, const QString &fontFamily)
{
    const ReportFont font{fontFamily, caption.points};
    // The blank's captions are fixed texts that fit their cells at the smallest caption size.
    const QRectF area = textArea(caption.cell);
    if (const auto fitted = fitText(caption.text.toString(), font, area.size(), kMinCaptionPoints, true))
        placeText(page, area, *fitted, caption.alignment);
}

} // namespace

void drawBlankOrderForm(ReportPage &page, const QString &fontFamily)
{
    for (const FormLine &line : kLines)
        page.line(onPage(line.x1, line.y1), onPage(line.x2, line.y2));
    page.box(onPage(kCodeFrame));
    page.box(onPage(kStatusFrame));
    for (const FormCaption &caption : kCaptions)
        drawCaption(page, caption, fontFamily);
    drawCaption(page, FormCaption{kCodeFrame, kFormCode, kCentre, kCodePoints}, fontFamily);
}

} // namespace kovrida
