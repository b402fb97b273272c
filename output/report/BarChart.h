#pragma once

#include "output/report/ReportPage.h"

#include <QColor>
#include <QStringList>

#include <vector>

namespace kovrida {

// A bar chart of one or more series over the same categories, as a report draws it.
struct BarChart {
    struct Series {
        QString name;                // shown in the legend
        std::vector<double> values;  // one a category; values above `maximum` are drawn to the top
        QColor colour;
    };

    QString title;
    QString categoryAxisTitle;       // under the categories ("Дни месяца")
    QString valueAxisTitle;          // beside the value axis ("Сумма")
    QStringList categories;          // their labels under the bars ("1", "2", …)
    std::vector<Series> series;
    double maximum = 1.0;            // the top of the value axis; its bottom is 0
    ReportFont font;                 // of every text of the chart
};

// The colours the series of a chart take in turn.
QColor barSeriesColour(std::size_t series);

// Draws `chart` into `area` of `page` (millimetres): the title on top, the legend under it, the
// value axis on the left with its title and evenly spaced marks (ruled across the plot), the
// categories under the plot with the axis title below them, and for each category the bars of the
// series side by side, in the order of the series, each as high as its value is of the maximum.
void drawBarChart(ReportPage &page, const QRectF &area, const BarChart &chart);

// A page of its own for the chart, turned sideways, the chart filling it inside the margins.
ReportPage barChartPage(const BarChart &chart);

} // namespace kovrida
