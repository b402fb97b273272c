#include "payments/TurnoverChart.h"

#include <cmath>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

constexpr double kChartPointSize = 12.0;

double roubles(const Decimal &sum)
{
    return static_cast<double>(sum.units()) / std::pow(10.0, sum.places());
}

} // namespace

BarChart turnoverChart(const TurnoverDiagram &diagram)
{
    BarChart chart;
    chart.title = diagram.title;
    chart.categoryAxisTitle = u"Дни месяца"_s;
    chart.valueAxisTitle = u"Сумма"_s;
    for (int day = 1; day <= diagram.dayCount(); ++day)
        chart.categories << QString::number(day);
    for (std::size_t index = 0; index < diagram.series.size(); ++index) {
        BarChart::Series series{diagram.series[index].name, {}, barSeriesColour(index)};
        for (const Decimal &sum : diagram.series[index].days)
            series.values.push_back(roubles(sum));
        chart.series.push_back(std::move(series));
    }
    chart.maximum = roubles(diagram.axisMaximum);
    chart.font = ReportFont{u"Times New Roman"_s, kChartPointSize, true};
    return chart;
}

Report turnoverReport(const TurnoverDiagram &diagram)
{
    Report report{diagram.title, PageOrientation::Landscape, {}};
    report.pages.push_back(barChartPage(turnoverChart(diagram)));
    return report;
}

} // namespace kovrida
