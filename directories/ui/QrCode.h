#pragma once

#include <QImage>
#include <QString>

namespace kovrida {

// The QR code of a text (as UTF-8), one pixel a module with a quiet zone of four modules; a null
// image when the text is too long for a QR code.
QImage qrCodeImage(const QString &text);

} // namespace kovrida
