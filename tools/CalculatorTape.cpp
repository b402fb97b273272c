#include "tools/CalculatorTape.h"

#include "output/report/TextFit.h"

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kTitle = u"Лента калькулятора"_s;
constexpr double kTitleBaselineMm = 20.0;
constexpr double kFirstLineMm = 32.0;
constexpr double kBottomMarginMm = 20.0;
constexpr double kLineHeightMm = 6.0;
constexpr double kColumnWidthMm = 70.0;
constexpr double kSignGapMm = 4.0;      // between a number and the sign of its operation
constexpr double kTitlePointSize = 14.0;
constexpr double kTextPointSize = 11.0;

// A line of the tape: its number flush right at the column's edge, and the sign of the operation
// ("+", "=", "%") beside it, in a column of its own.
void tapeLine(ReportPage &page, const TapeLine &line, double right, double baseline, const ReportFont &font, const QColor &colour)
{
    page.text(QPointF(right - textWidthMm(line.number, font), baseline), line.number, font, colour);
    if (!line.sign.isEmpty())
        page.text(QPointF(right + kSignGapMm, baseline), line.sign, font, colour);
}

} // namespace

Report calculatorTapeReport(const std::vector<TapeLine> &tape, const QString &fontFamily, const QColor &colour)
{
    const ReportFont text{fontFamily, kTextPointSize};
    ReportFont title = text;
    title.bold = true;
    title.pointSize = kTitlePointSize;

    Report report{kTitle, PageOrientation::Portrait, {}};
    ReportPage *page = &report.newPage();
    const QSizeF size = page->sizeMm();
    const double columnRight = (size.width() + kColumnWidthMm) / 2;
    page->text(QPointF((size.width() - textWidthMm(kTitle, title)) / 2, kTitleBaselineMm), kTitle, title, colour);
    double baseline = kFirstLineMm;
    for (const TapeLine &line : tape) {
        if (baseline > size.height() - kBottomMarginMm) {
            page = &report.newPage();
            baseline = kTitleBaselineMm;
        }
        tapeLine(*page, line, columnRight, baseline, text, colour);
        baseline += kLineHeightMm;
    }
    return report;
}

} // namespace kovrida
