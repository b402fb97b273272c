#pragma once

#include "output/report/ReportPage.h"
#include "output/report/ReportStyle.h"
#include "payments/register/RegisterSelection.h"

namespace kovrida {

// The register on landscape A4 sheets: on every sheet the title line (and the payee's name), the
// column captions and the sheet's number; a boxed line per order with the columns "№ п/п", "Номер",
// "Дата", "Сумма", "Оч.", "Срок", "Вид платежа", "Выписка" and "Получатель" (the register by
// counterparty: "Проект") in their display pictures, the names wrapped within their cells; and at the
// end the line "ВСЕГО" with the total. Drawn in the style's font family and colour.
Report registerReport(const RegisterContents &contents, const ReportStyle &style = {});

} // namespace kovrida
