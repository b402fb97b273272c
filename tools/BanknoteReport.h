#pragma once

#include "output/report/ReportPage.h"
#include "tools/BanknoteCount.h"

namespace kovrida {

// "Покупюрка": the breakdown of the counted cash on one page. Under the title, two tables headed
// "Достоинство", "Кол-во", "Сумма": the notes on the left, the coins on the right, a zero count and
// its amount left blank; under them the closing line "Всего  " and the total in roubles. The texts are
// written in `fontFamily` and in `colour`, as the report start dialog chose them.
Report banknoteReport(const BanknoteCounts &counts, const QString &fontFamily, const QColor &colour);

} // namespace kovrida
