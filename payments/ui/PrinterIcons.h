#pragma once

#include "payments/PaymentOrderEditor.h"

#include <QIcon>

namespace kovrida {

// The icon beside "&Номер" and "о&т даты": a printer, crossed out while the value is not printed.
QIcon printerIcon(PaymentOrderEditor::PrinterIcon which);

} // namespace kovrida
