/*
 * Lays out a payment register as a landscape report. RegisterLayout fixes the column positions
 * once in its constructor. make() then opens the first page, places one boxed row per register
 * line and a final total row, and numbers the pages only once all of them exist. place() opens a
 * new page, repeating the title and the caption row, whenever the next row would pass the bottom
 * limit kept above the footer. mTop is the shared vertical cursor: newPage sets it under the
 * heading, and each drawRow advances it by the row's height.
 */
#include "payments/register/RegisterReport.h"

#include "framework/DisplayPicture.h"
#include "output/report/TextFit.h"

#include <QStringList>

#include <array>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Distances are in millimetres and font sizes in points.
constexpr double kMarginMm = 10.0;
constexpr double kCellPaddingMm = 1.0;
constexpr double kTitleGapMm = 3.0;
constexpr double kPointSize = 9.0;
constexpr double kTitlePointSize = 11.0;
constexpr double kFooterPointSize = 8.0;
// Room kept above the bottom margin for the "Лист N из M" line, so that rows never reach it.
constexpr double kFooterRoomMm = 8.0;

// ColumnCount sizes every per-column array, and the enumerators index kColumns, so both must stay
// in the same order.
enum Column { LineNumber, Number, Date, Amount, Priority, Due, Kind, Statement, Party, ColumnCount };

struct ColumnShape {
    QString caption;
    double widthMm; // 0: the rest of the sheet
};

// The fixed widths add up to 170 mm. Party, the last column, takes whatever the sheet leaves
// between them and the right margin. Its caption is empty here because captionRow sets it by
// register kind.
const std::array<ColumnShape, ColumnCount> kColumns{{
    {u"№ п/п"_s, 12.0},
    {u"Номер"_s, 17.0},
    {u"Дата"_s, 20.0},
    {u"Сумма"_s, 32.0},
    {u"Оч."_s, 9.0},
    {u"Срок"_s, 20.0},
    {u"Вид платежа"_s, 40.0},
    {u"Выписка"_s, 20.0},
    {QString(), 0.0},
}};

// A row of the table: its cells' lines of text and whether each lines up on the right.
struct Row {
    std::array<QStringList, ColumnCount> cells;
    std::array<bool, ColumnCount> right{};
    bool bold = false;
    bool total = false; // "ВСЕГО" takes the cells before the amount
};

// Trims the picture's output so that drawRow's left, right or centred placement measures only the
// text itself.
QString shown(const DisplayPicture &picture, const PictureValue &value)
{
    return picture.format(value).trimmed();
}

class RegisterLayout {
public:
    // The style's font family replaces the default only when one is given; the bold font copies
    // the plain one.
    RegisterLayout(const RegisterContents &contents, const ReportStyle &style)
        : mContents(contents), mStyle(style), mReport{registerName(contents.kind), PageOrientation::Landscape, {}}
    {
        mFont.pointSize = kPointSize;
        if (!style.fontFamily.isEmpty())
            mFont.family = style.fontFamily;
        mBold = mFont;
        mBold.bold = true;
        const QSizeF sheet = pageSizeMm(PageOrientation::Landscape);
        // The lowest y that a row may reach.
        mBottom = sheet.height() - kMarginMm - kFooterRoomMm;
        double left = kMarginMm;
        // Each column starts where the previous one ended. On a sheet 297 mm wide, Party starts at
        // 10 + 170 = 180 mm and is 297 - 10 - 180 = 107 mm wide.
        for (int column = 0; column < ColumnCount; ++column) {
            const double width = kColumns.at(column).widthMm > 0.0 ? kColumns.at(column).widthMm
                                                                   : sheet.width() - kMarginMm - left;
            mLeft.at(column) = left;
            mWidth.at(column) = width;
            left += width;
        }
    }

    // The report is moved out at the end, so each layout serves one call.
    Report make()
    {
        // The first page is opened even when there are no lines, so an empty register still shows
        // its heading, captions and a ВСЕГО row.
        newPage();
        for (const RegisterLine &line : mContents.lines)
            place(detailRow(line));
        place(totalRow());
        // Pages are numbered last because the page count is known only after every row has been
        // placed.
        numberPages();
        return std::move(mReport);
    }

private:
    // A style line width of 0 or less falls back to the hairline.
    double lineWidth() const { return mStyle.lineWidthMm > 0.0 ? mStyle.lineWidthMm : kHairlineMm; }

    // Captions are wrapped in the bold font within their columns; the Party caption is then
    // replaced with the kind's word, unwrapped.
    Row captionRow() const
    {
        Row row;
        row.bold = true;
        for (int column = 0; column < ColumnCount; ++column)
            row.cells.at(column) = wrapped(column, kColumns.at(column).caption, mBold);
        const QString last = mContents.kind == RegisterKind::ByCounterparty ? u"Проект"_s : u"Получатель"_s;
        row.cells.at(Party) = QStringList{last};
        return row;
    }

    // The pictures are static, built once and shared by every call. The register by date formats
    // line numbers with a different picture from the other two kinds.
    Row detailRow(const RegisterLine &line) const
    {
        static const DisplayPicture allLines(u"n_5");
        static const DisplayPicture lineNumber(u"n_5b");
        static const DisplayPicture number(u"n_7b");
        static const DisplayPicture date(u"d06.b");
        static const DisplayPicture amount(u"n-18.2b");
        static const DisplayPicture priority(u"n2b");
        static const DisplayPicture kind(u"s20");
        static const DisplayPicture payee(u"s250");
        static const DisplayPicture project(u"s80");
        const bool byCounterparty = mContents.kind == RegisterKind::ByCounterparty;
        Row row;
        const DisplayPicture &lineNumbers = mContents.kind == RegisterKind::ByDate ? allLines : lineNumber;
        row.cells.at(LineNumber) = QStringList{shown(lineNumbers, line.line)};
        row.cells.at(Number) = QStringList{shown(number, line.number)};
        row.cells.at(Date) = QStringList{shown(date, std::int64_t{line.date})};
        row.cells.at(Amount) = QStringList{shown(amount, line.amount)};
        row.cells.at(Priority) = QStringList{shown(priority, line.priority)};
        row.cells.at(Due) = QStringList{shown(date, std::int64_t{line.due})};
        // Only Kind and Party are wrapped; every other cell stays on one line.
        row.cells.at(Kind) = wrapped(Kind, shown(kind, line.paymentKind), mFont);
        row.cells.at(Statement) = QStringList{shown(date, std::int64_t{line.statement})};
        row.cells.at(Party) = wrapped(Party, shown(byCounterparty ? project : payee, line.party), mFont);
        for (const Column column : {LineNumber, Number, Amount, Priority})
            row.right.at(column) = true;
        return row;
    }

    // Only two cells are filled. drawRow merges everything left of Amount into one box, which
    // carries "ВСЕГО".
    Row totalRow() const
    {
        static const DisplayPicture amount(u"n-18.2b");
        Row row;
        row.bold = true;
        row.total = true;
        row.cells.at(LineNumber) = QStringList{u"ВСЕГО"_s};
        row.cells.at(Amount) = QStringList{shown(amount, mContents.total)};
        row.right.at(Amount) = true;
        return row;
    }

    // The text gets the column width less padding on both sides, so the 40 mm kind column leaves
    // 38 mm.
    QStringList wrapped(int column, const QString &text, const ReportFont &font) const
    {
        return wrapText(text, font, mWidth.at(column) - 2 * kCellPaddingMm);
    }

    // A row is as tall as its tallest cell and never less than one line. Spacing comes from the
    // plain font, even for bold rows.
    double rowHeight(const Row &row) const
    {
        qsizetype lines = 1;
        for (const QStringList &cell : row.cells)
            lines = std::max(lines, cell.size());
        return lines * lineSpacingMm(mFont) + 2 * kCellPaddingMm;
    }

    void newPage()
    {
        mPage = &mReport.newPage();
        const QSizeF sheet = mPage->sizeMm();
        ReportFont title = mBold;
        title.pointSize = kTitlePointSize;
        QStringList heading{registerTitle(mContents.kind, mContents.period)};
        if (mContents.kind == RegisterKind::ByCounterparty)
            heading << wrapText(mContents.payeeName, title, sheet.width() - 2 * kMarginMm);
        // The first baseline sits one ascent under the top margin. After the loop the baseline is
        // one spacing past the last line, so taking that spacing back puts mTop kTitleGapMm under
        // the last title baseline.
        double baseline = kMarginMm + ascentMm(title);
        for (const QString &line : heading) {
            text(QPointF(kMarginMm, baseline), line, title);
            baseline += lineSpacingMm(title);
        }
        mTop = baseline - lineSpacingMm(title) + kTitleGapMm;
        // Drawing the captions moves mTop down, so rows start below them.
        drawRow(captionRow(), true);
    }

    // The whole row's height is tested, so a row is never split across pages.
    void place(const Row &row)
    {
        if (mTop + rowHeight(row) > mBottom)
            newPage();
        drawRow(row, false);
    }

    void drawRow(const Row &row, bool centred)
    {
        const double height = rowHeight(row);
        const ReportFont &font = row.bold ? mBold : mFont;
        for (int column = 0; column < ColumnCount; ++column) {
            // In the total row, the first column's box widens up to Amount's left edge and the
            // columns in between are skipped. With the fixed widths that box runs from 10 mm to 59
            // mm, 49 mm wide.
            const bool joined = row.total && column < Amount;
            if (joined && column != LineNumber)
                continue;
            const double width = joined ? mLeft.at(Amount) - mLeft.at(LineNumber) : mWidth.at(column);
            const QRectF cell(mLeft.at(column), mTop, width, height);
            // Every cell is outlined in the style's colour, with an empty fill colour.
            mPage->add(PageBox{cell, lineWidth(), mStyle.colour, QColor()});
            double baseline = mTop + kCellPaddingMm + ascentMm(font);
            for (const QString &line : row.cells.at(column)) {
                const double lineWidthMm = textWidthMm(line, font);
                double x = cell.left() + kCellPaddingMm;
                // Captions are centred; otherwise right-aligned cells end at the right padding and
                // the rest start at the left padding.
                if (centred)
                    x = cell.center().x() - lineWidthMm / 2;
                else if (row.right.at(column))
                    x = cell.right() - kCellPaddingMm - lineWidthMm;
                text(QPointF(x, baseline), line, font);
                baseline += lineSpacingMm(font);
            }
        }
        mTop += height;
    }

    void text(QPointF origin, const QString &line, const ReportFont &font)
    {
        mPage->text(origin, line, font, mStyle.colour);
    }

    // Each page gets "Лист n из count", right-aligned at the right margin with its baseline on the
    // bottom margin, inside the room that kFooterRoomMm keeps.
    void numberPages()
    {
        ReportFont footer = mFont;
        footer.pointSize = kFooterPointSize;
        const qsizetype count = static_cast<qsizetype>(mReport.pages.size());
        for (qsizetype number = 1; number <= count; ++number) {
            ReportPage &page = mReport.pages.at(static_cast<std::size_t>(number - 1));
            const QString line = u"Лист %1 из %2"_s.arg(number).arg(count);
            const QSizeF sheet = page.sizeMm();
            page.text(QPointF(sheet.width() - kMarginMm - textWidthMm(line, footer), sheet.height() - kMarginMm), line,
                      footer, mStyle.colour);
        }
    }

    // Held by reference, so contents and style must outlive the layout; registerReport creates and
    // uses it within one expression.
    const RegisterContents &mContents;
    const ReportStyle &mStyle;
    Report mReport;
    ReportFont mFont;
    ReportFont mBold;
    std::array<double, ColumnCount> mLeft{};
    std::array<double, ColumnCount> mWidth{};
    // Reassigned by newPage, so drawing always goes to the newest page.
    ReportPage *mPage = nullptr;
    double mTop = 0.0;
    double mBottom = 0.0;
};

} // namespace

Report registerReport(const RegisterContents &contents, const ReportStyle &style)
{
    return RegisterLayout(contents, style).make();
}

} // namespace kovrida
