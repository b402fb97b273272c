#pragma once

#include "payments/office/OrderTemplateTags.h"
#include "payments/ui/PaymentsHooks.h"

#include <cstdint>

namespace kovrida {

struct ProcedureStart;

// The office output of a payment order, started from the order list and the archive: the order
// `orderId` (PLA:NUMBER) written into a copy of plat01.doc of the program folder while a small window
// shows the work, then opened for the user, by the desktop (the word processor's .doc) or in
// LibreOffice Writer. Every failure is told in a message captioned "Сообщение".
void writeOrderToOffice(const ProcedureStart &start, const PaymentsHooks &hooks, std::int64_t orderId, OfficeSuite suite);

// "Шаблон платежки в MS Word" / "в OO / Libre Writer": plat01.doc of the program folder itself opened
// for editing; the argument of the command is the suite, "1" or "2".
QWidget *editOrderTemplate(const ProcedureStart &start, const PaymentsHooks &hooks);

} // namespace kovrida
