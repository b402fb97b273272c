/*
 * Lays out the "Покупюрка" report on a single page. Positions are in millimetres, and text is
 * placed by its baseline. Under the centred title, drawTable draws two equal-width tables side by
 * side, notes on the left and coins on the right. Each table starts at the same top and returns
 * its own bottom. The closing total line is placed below the lower of the two bottoms. With the
 * notes' heading plus 7 rows and the coins' heading plus 8 rows, the coins' table is the taller
 * one.
 */
#include "tools/BanknoteReport.h"

#include "framework/DisplayPicture.h"
#include "output/report/TextFit.h"

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kTitle = u"Покупюрка"_s;
constexpr double kMarginMm = 15.0;
constexpr double kTitleBaselineMm = 25.0;
// The table rows start at 40 mm. The group captions sit 2 mm above that line, at a baseline of 38
// mm.
constexpr double kTablesTopMm = 40.0;
constexpr double kGroupCaptionRiseMm = 2.0;
constexpr double kGapBetweenTablesMm = 6.0;
constexpr double kRowHeightMm = 7.0;
constexpr double kCellPaddingMm = 1.5;
constexpr double kTotalGapMm = 12.0;
constexpr double kTitlePointSize = 16.0;
constexpr double kTextPointSize = 11.0;
// The columns of a table as parts of its width: the denomination, the count, the amount.
constexpr std::array kColumnShares{0.36, 0.22, 0.42};
// The closing line is cut to 60 characters.
constexpr qsizetype kClosingLineWidth = 60;

// The heading font is the text font in bold, and the title font is the heading font at 16 points.
// All text uses the one colour.
struct Fonts {
    ReportFont title;
    ReportFont heading;
    ReportFont text;
    QColor colour;
};

// A text in a cell of a table, on the left or on the right of it.
void cellText(ReportPage &page, const QRectF &cell, const QString &text, const ReportFont &font, const QColor &colour,
              bool right)
{
    // The text's ascent is centred in the row's height, then raised by half the cell padding, 0.75
    // mm.
    const double baseline = cell.top() + (cell.height() + ascentMm(font)) / 2 - kCellPaddingMm / 2;
    // Right-aligned text ends 1.5 mm inside the cell's right edge, using its measured width;
    // left-aligned text starts 1.5 mm inside the left edge.
    const double x = right ? cell.right() - kCellPaddingMm - textWidthMm(text, font) : cell.left() + kCellPaddingMm;
    page.text(QPointF(x, baseline), text, font, colour);
}

// One table of a group: its caption above, the heading row, a row a denomination of `kind`.
// Returns the bottom of the table.
double drawTable(ReportPage &page, const QRectF &area, MoneyKind kind, const BanknoteCounts &counts, const Fonts &fonts)
{
    // The pictures are built once and shared by both tables. trimmed() makes cellText place each
    // cell by the visible text only.
    static const DisplayPicture countPicture(u"n_10b");
    static const DisplayPicture amountPicture(u"n-18.2b");
    const QString caption = kind == MoneyKind::Banknote ? u"Банкноты"_s : u"Монеты"_s;
    page.text(QPointF(area.left(), area.top() - kGroupCaptionRiseMm), caption, fonts.heading, fonts.colour);

    // The four column edges. For a table of width W starting at left, they are left, left+0.36W,
    // left+0.58W and left+W.
    std::array<double, kColumnShares.size() + 1> edges{area.left()};
    for (std::size_t column = 0; column < kColumnShares.size(); ++column)
        edges[column + 1] = edges[column] + area.width() * kColumnShares[column];

    const auto drawRow = [&](double top, const std::array<QString, 3> &texts, const ReportFont &font) {
        for (std::size_t column = 0; column < texts.size(); ++column) {
            const QRectF cell(QPointF(edges[column], top), QPointF(edges[column + 1], top + kRowHeightMm));
            page.box(cell);
            // Only the first column, the denomination's name, is left-aligned; the count and the
            // amount are flush right.
            cellText(page, cell, texts[column], font, fonts.colour, column > 0);
        }
    };
    double top = area.top();
    drawRow(top, {u"Достоинство"_s, u"Кол-во"_s, u"Сумма"_s}, fonts.heading);
    // Going through every index and skipping the other kind keeps the rows in the window's order.
    for (std::size_t index = 0; index < kDenominationCount; ++index) {
        if (denominations()[index].kind != kind)
            continue;
        top += kRowHeightMm;
        drawRow(top,
                {denominations()[index].name, countPicture.format(counts[index]).trimmed(),
                 amountPicture.format(denominationAmount(index, counts[index])).trimmed()},
                fonts.text);
    }
    // Notes: 40 + 8 × 7 = 96 mm. Coins: 40 + 9 × 7 = 103 mm, so the closing line's baseline lands
    // at 115 mm.
    return top + kRowHeightMm;
}

QString closingLine(const BanknoteCounts &counts)
{
    static const DisplayPicture totalPicture(u"n24.2~ руб.~b");
    // The total is prefixed with "Всего" and two spaces, then cut to kClosingLineWidth characters.
    return (u"Всего  "_s + totalPicture.format(banknoteTotal(counts)).trimmed()).left(kClosingLineWidth);
}

} // namespace

Report banknoteReport(const BanknoteCounts &counts, const QString &fontFamily, const QColor &colour)
{
    Fonts fonts;
    fonts.text = ReportFont{fontFamily, kTextPointSize};
    fonts.heading = fonts.text;
    fonts.heading.bold = true;
    fonts.title = fonts.heading;
    fonts.title.pointSize = kTitlePointSize;
    fonts.colour = colour;

    Report report{kTitle, PageOrientation::Portrait, {}};
    ReportPage &page = report.newPage();
    const double width = page.sizeMm().width();
    page.text(QPointF((width - textWidthMm(kTitle, fonts.title)) / 2, kTitleBaselineMm), kTitle, fonts.title, colour);

    // Two tables and the gap between them fill the width inside the 15 mm margins. On a page 210
    // mm wide, each table is (210 − 30 − 6) / 2 = 87 mm.
    const double tableWidth = (width - 2 * kMarginMm - kGapBetweenTablesMm) / 2;
    // The height is zero because drawTable grows each table downward from its top.
    const QRectF notes(kMarginMm, kTablesTopMm, tableWidth, 0);
    const QRectF coins(kMarginMm + tableWidth + kGapBetweenTablesMm, kTablesTopMm, tableWidth, 0);
    // Both tables are always drawn; std::max only chooses which bottom the closing line goes
    // under.
    const double bottom = std::max(drawTable(page, notes, MoneyKind::Banknote, counts, fonts),
                                   drawTable(page, coins, MoneyKind::Coin, counts, fonts));
    page.text(QPointF(kMarginMm, bottom + kTotalGapMm), closingLine(counts), fonts.heading, colour);
    return report;
}

} // namespace kovrida
