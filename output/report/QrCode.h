#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace kovrida {

// The QR code of a text (as UTF-8), one pixel a module with a quiet zone of four modules; a null
// image when the text is too long for a QR code.
QImage qrCodeImage(const QString &text);

// The bytes of the first QR code found in a picture (a photo or a scan of a bill), as the code holds
// them, without any guess at their character set; nullopt when the picture shows none that reads.
std::optional<QByteArray> readQrCode(const QImage &picture);

} // namespace kovrida
