#include "payments/print/PaymentQrPlace.h"

#include "output/report/QrCode.h"
#include "output/report/ReportPage.h"
#include "payments/print/OrderFormGeometry.h"

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// The form ends 200 mm below its top; the code stands a little under it, at the form's left edge, in
// a square large enough for a phone's camera.
constexpr double kFormHeightMm = 200.0;
constexpr double kGapMm = 8.0;
constexpr double kSideMm = 40.0;
constexpr double kCaptionGapMm = 5.0;
constexpr double kCaptionLineMm = 5.0;
constexpr double kCaptionPoints = 9.0;

} // namespace

void placePaymentQr(ReportPage &page, const QString &qrText, const QString &fontFamily, const QColor &colour)
{
    const QPointF corner = orderform::onPage(0, kFormHeightMm + kGapMm);
    const ReportFont font {fontFamily, kCaptionPoints};
    const QPointF caption = corner + QPointF(kSideMm + kCaptionGapMm, kCaptionLineMm);
    const QImage code = qrCodeImage(qrText);
    if (code.isNull()) {
        page.text(corner + QPointF(0, kCaptionLineMm), u"QR-код платежа не построен: слишком много реквизитов"_s, font, colour);
        return;
    }
    page.image(QRectF(corner, QSizeF(kSideMm, kSideMm)), code);
    page.text(caption, u"QR-код для оплаты"_s, font, colour);
    page.text(caption + QPointF(0, kCaptionLineMm), u"(ГОСТ Р 56042-2014)"_s, font, colour);
}

} // namespace kovrida
