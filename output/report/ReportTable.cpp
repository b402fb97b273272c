#include "output/report/ReportTable.h"

#include "output/report/TextFit.h"

#include <algorithm>
#include <numeric>

namespace kovrida {

namespace {

constexpr double kMarginMm = 15.0;
constexpr double kPaddingMm = 1.0;
constexpr double kTitleGapMm = 4.0;
constexpr double kTitlePointsAbove = 2.0; // the title is this much larger than the cells
constexpr double kFooterMm = 8.0;         // the foot of a sheet kept for its number

ReportFont boldOf(ReportFont font)
{
    font.bold = true;
    return font;
}

// The height of lines of text in a box with its padding.
double linesHeight(int lines, const ReportFont &font)
{
    return std::max(lines, 1) * lineSpacingMm(font) + 2 * kPaddingMm;
}

void writeLines(ReportPage &page, const QRectF &box, const QStringList &lines, const ReportFont &font,
                Qt::Alignment alignment)
{
    placeText(page, box.adjusted(kPaddingMm, kPaddingMm, -kPaddingMm, -kPaddingMm), FittedText{font, lines}, alignment);
}

} // namespace

ReportTableBuilder::ReportTableBuilder(ReportTableLayout layout) : mLayout(std::move(layout))
{
    mReport.title = mLayout.title;
    mReport.orientation = mLayout.orientation;
    const double width = std::accumulate(mLayout.columns.begin(), mLayout.columns.end(), 0.0,
                                         [](double sum, const ReportColumn &column) { return sum + column.widthMm; });
    mLeft = std::max(kMarginMm, (pageSizeMm(mLayout.orientation).width() - width) / 2);
    startPage();
}

QRectF ReportTableBuilder::cellBox(int column, double top, double height) const
{
    double left = mLeft;
    for (int c = 0; c < column; ++c)
        left += mLayout.columns[static_cast<std::size_t>(c)].widthMm;
    return QRectF(left, top, mLayout.columns[static_cast<std::size_t>(column)].widthMm, height);
}

double ReportTableBuilder::headingHeight() const
{
    const ReportFont font = boldOf(mLayout.font);
    int lines = 1;
    for (const ReportColumn &column : mLayout.columns)
        lines = std::max<int>(lines, wrapText(column.caption, font, column.widthMm - 2 * kPaddingMm).size());
    const double captions = linesHeight(lines, font);
    return mLayout.groups.empty() ? captions : captions + linesHeight(1, font);
}

void ReportTableBuilder::drawHeadings(ReportPage &page, double top) const
{
    const ReportFont font = boldOf(mLayout.font);
    const double height = headingHeight();
    const double groupHeight = mLayout.groups.empty() ? 0.0 : linesHeight(1, font);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const auto grouped = [this](int column) {
        return std::any_of(mLayout.groups.begin(), mLayout.groups.end(), [column](const ReportColumnGroup &group) {
            return column >= group.firstColumn && column < group.firstColumn + group.columnCount;
        });
    };
    for (const ReportColumnGroup &group : mLayout.groups) {
        const QRectF first = cellBox(group.firstColumn, top, groupHeight);
        const QRectF last = cellBox(group.firstColumn + group.columnCount - 1, top, groupHeight);
        const QRectF box(first.topLeft(), last.bottomRight());
        page.box(box);
        writeLines(page, box, {group.caption}, font, centred);
    }
    for (int c = 0; c < static_cast<int>(mLayout.columns.size()); ++c) {
        const double offset = grouped(c) ? groupHeight : 0.0;
        const QRectF box = cellBox(c, top + offset, height - offset);
        page.box(box);
        const ReportColumn &column = mLayout.columns[static_cast<std::size_t>(c)];
        writeLines(page, box, wrapText(column.caption, font, column.widthMm - 2 * kPaddingMm), font, centred);
    }
}

void ReportTableBuilder::startPage()
{
    ReportPage &page = mReport.newPage();
    double top = kMarginMm;
    if (mReport.pages.size() == 1) {
        ReportFont title = boldOf(mLayout.font);
        title.pointSize += kTitlePointsAbove;
        const double width = page.sizeMm().width() - 2 * kMarginMm;
        const QStringList lines = wrapText(mLayout.title, title, width);
        writeLines(page, QRectF(kMarginMm, top, width, linesHeight(lines.size(), title)), lines, title, Qt::AlignHCenter);
        top += linesHeight(lines.size(), title) + kTitleGapMm;
    }
    drawHeadings(page, top);
    mTop = top + headingHeight();
    mRowsTop = mTop;
}

void ReportTableBuilder::addRow(const QStringList &cells)
{
    std::vector<QStringList> lines;
    int tallest = 1;
    for (std::size_t c = 0; c < mLayout.columns.size(); ++c) {
        lines.push_back(wrapText(cells.value(static_cast<int>(c)), mLayout.font, mLayout.columns[c].widthMm - 2 * kPaddingMm));
        tallest = std::max<int>(tallest, lines.back().size());
    }
    const double height = linesHeight(tallest, mLayout.font);
    const double bottom = pageSizeMm(mLayout.orientation).height() - kMarginMm - kFooterMm;
    if (mTop + height > bottom && mTop > mRowsTop) // a row taller than a sheet stays on its own
        startPage();
    ReportPage &page = mReport.pages.back();
    for (std::size_t c = 0; c < lines.size(); ++c) {
        const QRectF box = cellBox(static_cast<int>(c), mTop, height);
        page.box(box);
        writeLines(page, box, lines[c], mLayout.font, Qt::AlignLeft | Qt::AlignTop);
    }
    mTop += height;
    ++mRows;
}

Report ReportTableBuilder::finish()
{
    int number = 0;
    for (ReportPage &page : mReport.pages) {
        const QString text = QStringLiteral("Лист %1").arg(++number);
        const QSizeF size = page.sizeMm();
        page.text(QPointF(size.width() - kMarginMm - textWidthMm(text, mLayout.font), size.height() - kMarginMm), text, mLayout.font);
    }
    return mReport;
}

} // namespace kovrida
