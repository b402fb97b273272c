#include "output/report/QrCode.h"

#include <ZXing/ReadBarcode.h>
#include <qrencode.h>

#include <memory>

namespace kovrida {

namespace {

constexpr int kQuietZone = 4;
constexpr int kAnyVersion = 0;

struct QrCodeDeleter {
    void operator()(QRcode *code) const { QRcode_free(code); }
};

} // namespace

QImage qrCodeImage(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, QrCodeDeleter> code(
        QRcode_encodeString8bit(bytes.constData(), kAnyVersion, QR_ECLEVEL_M));
    if (!code)
        return {};
    const int side = code->width + 2 * kQuietZone;
    QImage image(side, side, QImage::Format_Mono);
    image.fill(Qt::color0);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                image.setPixel(x + kQuietZone, y + kQuietZone, 1);
    return image;
}

std::optional<QByteArray> readQrCode(const QImage &picture)
{
    if (picture.isNull())
        return std::nullopt;
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    // A module a few dots and a fraction wide (a page printed and scanned at some resolutions) can
    // fail to read where the same picture twice as large reads.
    for (const int scale : {1, 2}) {
        const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8)
                                .scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                    static_cast<int>(grey.bytesPerLine()));
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        if (result.isValid()) {
            const ZXing::ByteArray &bytes = result.bytes();
            return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
        }
    }
    return std::nullopt;
}

} // namespace kovrida
