#pragma once

#include "output/report/BarChart.h"
#include "payments/MonthTurnover.h"

namespace kovrida {

// The bar chart of a turnover diagram: its title, a series a month named by the month and year, the
// days of the month under the bars ("Дни месяца"), the sums on the value axis ("Сумма") up to the
// diagram's axis maximum, every text in Times New Roman, 12 points, bold.
BarChart turnoverChart(const TurnoverDiagram &diagram);

// The diagram printed: one landscape page with its chart, titled as the diagram.
Report turnoverReport(const TurnoverDiagram &diagram);

} // namespace kovrida
