#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <variant>
#include <vector>

namespace kovrida {

// A sheet of A4 paper, upright or turned.
enum class PageOrientation { Portrait, Landscape };

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kA4ShortSideMm = 210.0;
inline constexpr double kA4LongSideMm = 297.0;
// The thinnest line a form draws: a printer's hairline, 0.2 mm.
inline constexpr double kHairlineMm = 0.2;

QSizeF pageSizeMm(PageOrientation orientation);

// A font as a report asks for it; the size in typographic points (1/72 inch), whatever the device.
struct ReportFont {
    QString family = QStringLiteral("Times New Roman");
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const ReportFont &) const = default;
};

// One line of text whose baseline starts at `origin` (left end, in millimetres from the page's top
// left corner). Text is drawn as text, so that a PDF page can be searched and copied.
struct PageText {
    QPointF origin;
    QString text;
    ReportFont font;
    QColor colour = Qt::black;
};

struct PageLine {
    QPointF from;
    QPointF to;
    double widthMm = kHairlineMm;
    QColor colour = Qt::black;
};

// A rectangle, outlined when `widthMm` is above 0 and filled when `fill` is valid.
struct PageBox {
    QRectF rect;
    double widthMm = kHairlineMm;
    QColor colour = Qt::black;
    QColor fill;
};

// A picture stretched over `rect`.
struct PageImage {
    QRectF rect;
    QImage image;
};

using PageItem = std::variant<PageText, PageLine, PageBox, PageImage>;

// One sheet of a report: what is drawn on it, in millimetres, in the order it is drawn. A page is
// made once and drawn onto any device (the preview, a printer, a PDF, a picture) the same way.
class ReportPage {
public:
    explicit ReportPage(PageOrientation orientation = PageOrientation::Portrait);

    PageOrientation orientation() const { return mOrientation; }
    QSizeF sizeMm() const { return pageSizeMm(mOrientation); }
    const std::vector<PageItem> &items() const { return mItems; }

    void add(PageItem item) { mItems.push_back(std::move(item)); }
    void text(QPointF origin, const QString &text, const ReportFont &font, const QColor &colour = Qt::black);
    void line(QPointF from, QPointF to, double widthMm = kHairlineMm);
    void box(const QRectF &rect, double widthMm = kHairlineMm);
    void fill(const QRectF &rect, const QColor &colour);
    void image(const QRectF &rect, const QImage &image);

    // The words of the page as a reader takes them: the lines of text from top to bottom, the
    // pieces of one line (baselines within half a millimetre) from left to right, joined by a blank.
    QStringList textLines() const;

private:
    PageOrientation mOrientation;
    std::vector<PageItem> mItems;
};

// A report: its title (shown in the preview's caption and written into documents) and its pages.
struct Report {
    QString title;
    PageOrientation orientation = PageOrientation::Portrait;
    std::vector<ReportPage> pages;

    ReportPage &newPage();
};

} // namespace kovrida
