#include "output/report/BarChart.h"

#include "framework/DisplayPicture.h"
#include "output/report/TextFit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

constexpr double kPageMarginMm = 12.0;
constexpr double kGapMm = 3.0;
constexpr double kLegendSwatchMm = 4.0;
constexpr double kLegendSpacingMm = 10.0;
constexpr double kTickMm = 1.5;
constexpr int kValueMarks = 4;
// The part of a category's width its bars take together; the rest separates the categories.
constexpr double kBarGroupShare = 0.8;
constexpr double kAxisWidthMm = 0.3;
const QColor kGridColour(200, 200, 200);
const std::array kSeriesColours{QColor(0, 0, 160), QColor(200, 40, 40), QColor(0, 128, 0), QColor(200, 140, 0)};

// The value of an axis mark: whole numbers grouped ("20,000"), others with two decimals ("0.25").
QString markText(double value)
{
    static const DisplayPicture picture(u"n-20.2");
    const auto kopecks = static_cast<std::int64_t>(std::llround(value * 100));
    QString text = picture.format(money(kopecks)).trimmed();
    if (text.endsWith(u".00"_s))
        text.chop(3);
    return text;
}

double textHeight(const ReportFont &font)
{
    return lineSpacingMm(font);
}

void centredText(ReportPage &page, double centreX, double baseline, const QString &text, const ReportFont &font)
{
    page.text(QPointF(centreX - textWidthMm(text, font) / 2, baseline), text, font);
}

// Draws the legend centred on `baseline`: a swatch and the name of each series.
void drawLegend(ReportPage &page, const QRectF &area, double baseline, const BarChart &chart)
{
    double width = 0;
    for (const BarChart::Series &series : chart.series)
        width += kLegendSwatchMm + kGapMm + textWidthMm(series.name, chart.font) + kLegendSpacingMm;
    double x = area.center().x() - (width - kLegendSpacingMm) / 2;
    const double swatchTop = baseline - ascentMm(chart.font) / 2 - kLegendSwatchMm / 2;
    for (const BarChart::Series &series : chart.series) {
        page.add(PageBox{QRectF(x, swatchTop, kLegendSwatchMm, kLegendSwatchMm), kHairlineMm, Qt::black, series.colour});
        x += kLegendSwatchMm + kGapMm;
        page.text(QPointF(x, baseline), series.name, chart.font);
        x += textWidthMm(series.name, chart.font) + kLegendSpacingMm;
    }
}

// The value axis: its marks with their values, and the grid across the plot.
void drawValueAxis(ReportPage &page, const QRectF &plot, const BarChart &chart)
{
    for (int mark = 0; mark <= kValueMarks; ++mark) {
        const double y = plot.bottom() - plot.height() * mark / kValueMarks;
        if (mark > 0)
            page.add(PageLine{QPointF(plot.left(), y), QPointF(plot.right(), y), kHairlineMm, kGridColour});
        page.line(QPointF(plot.left() - kTickMm, y), QPointF(plot.left(), y));
        const QString text = markText(chart.maximum * mark / kValueMarks);
        page.text(QPointF(plot.left() - kTickMm - kGapMm / 2 - textWidthMm(text, chart.font), y + ascentMm(chart.font) / 2),
                  text, chart.font);
    }
}

void drawBars(ReportPage &page, const QRectF &plot, const BarChart &chart, double labelBaseline)
{
    const auto categories = static_cast<double>(std::max<qsizetype>(chart.categories.size(), 1));
    const double slot = plot.width() / categories;
    const double barWidth = slot * kBarGroupShare / static_cast<double>(std::max<std::size_t>(chart.series.size(), 1));
    for (qsizetype category = 0; category < chart.categories.size(); ++category) {
        const double groupLeft = plot.left() + slot * static_cast<double>(category) + slot * (1 - kBarGroupShare) / 2;
        for (std::size_t series = 0; series < chart.series.size(); ++series) {
            const double value = chart.series[series].values.at(static_cast<std::size_t>(category));
            const double height = plot.height() * std::clamp(value / chart.maximum, 0.0, 1.0);
            if (height > 0)
                page.add(PageBox{QRectF(groupLeft + barWidth * static_cast<double>(series), plot.bottom() - height, barWidth, height),
                                 0.0, Qt::black, chart.series[series].colour});
        }
        centredText(page, plot.left() + slot * (static_cast<double>(category) + 0.5), labelBaseline,
                    chart.categories[category], chart.font);
    }
}

} // namespace

QColor barSeriesColour(std::size_t series)
{
    return kSeriesColours[series % kSeriesColours.size()];
}

void drawBarChart(ReportPage &page, const QRectF &area, const BarChart &chart)
{
    const double line = textHeight(chart.font);
    const double titleBaseline = area.top() + ascentMm(chart.font);
    centredText(page, area.center().x(), titleBaseline, chart.title, chart.font);
    const double legendBaseline = titleBaseline + line + kGapMm;
    drawLegend(page, area, legendBaseline, chart);

    double widestMark = 0;
    for (int mark = 0; mark <= kValueMarks; ++mark)
        widestMark = std::max(widestMark, textWidthMm(markText(chart.maximum * mark / kValueMarks), chart.font));
    const double plotLeft = area.left() + line + kGapMm + widestMark + kTickMm + kGapMm;
    const double plotTop = legendBaseline + line + kGapMm;
    const double plotBottom = area.bottom() - 2 * line - kGapMm;
    const QRectF plot(QPointF(plotLeft, plotTop), QPointF(area.right(), plotBottom));

    drawValueAxis(page, plot, chart);
    drawBars(page, plot, chart, plot.bottom() + kTickMm + ascentMm(chart.font));
    page.line(plot.bottomLeft(), plot.topLeft(), kAxisWidthMm);
    page.line(plot.bottomLeft(), plot.bottomRight(), kAxisWidthMm);
    centredText(page, plot.center().x(), area.bottom() - kGapMm / 2, chart.categoryAxisTitle, chart.font);
    // The value axis title stands above the axis, read across like every other text of the chart.
    page.text(QPointF(area.left(), plotTop - kGapMm), chart.valueAxisTitle, chart.font);
}

ReportPage barChartPage(const BarChart &chart)
{
    ReportPage page(PageOrientation::Landscape);
    const QSizeF size = page.sizeMm();
    drawBarChart(page, QRectF(kPageMarginMm, kPageMarginMm, size.width() - 2 * kPageMarginMm, size.height() - 2 * kPageMarginMm), chart);
    return page;
}

} // namespace kovrida
