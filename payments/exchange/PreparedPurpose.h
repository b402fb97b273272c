#pragma once

#include "payments/ExpandPurpose.h"

#include <QString>
#include <QStringView>

namespace kovrida {

// The purpose of an order as the exchange file and the export list show it: the placeholders expanded
// for the amount, cut to the stored width, and its first line breaks (CR LF, ten at the most) made
// single blanks, one at the very start dropped; trailing blanks clipped.
QString preparedPurpose(QStringView purpose, const Decimal &amount, const PurposeTaxes &taxes);

// The line breaks of a purpose as above.
QString joinPurposeLines(const QString &purpose);

} // namespace kovrida
