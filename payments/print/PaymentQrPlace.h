#pragma once

#include <QColor>
#include <QString>

namespace kovrida {

class ReportPage;

// Draws the payment QR code of `qrText` in the lower margin of an order's page, under the form, with
// its caption; a text too long for a code leaves a note in its place instead.
void placePaymentQr(ReportPage &page, const QString &qrText, const QString &fontFamily, const QColor &colour);

} // namespace kovrida
