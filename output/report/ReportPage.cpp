#include "output/report/ReportPage.h"

#include <algorithm>

namespace kovrida {

namespace {

// Pieces of text whose baselines differ by less than this belong to one line of the page.
constexpr double kSameLineMm = 0.5;

} // namespace

QSizeF pageSizeMm(PageOrientation orientation)
{
    return orientation == PageOrientation::Portrait ? QSizeF(kA4ShortSideMm, kA4LongSideMm)
                                                    : QSizeF(kA4LongSideMm, kA4ShortSideMm);
}

ReportPage::ReportPage(PageOrientation orientation)
    : mOrientation(orientation)
{
}

void ReportPage::text(QPointF origin, const QString &text, const ReportFont &font, const QColor &colour)
{
    if (!text.isEmpty())
        add(PageText{origin, text, font, colour});
}

void ReportPage::line(QPointF from, QPointF to, double widthMm)
{
    add(PageLine{from, to, widthMm});
}

void ReportPage::box(const QRectF &rect, double widthMm)
{
    add(PageBox{rect, widthMm, Qt::black, QColor()});
}

void ReportPage::fill(const QRectF &rect, const QColor &colour)
{
    add(PageBox{rect, 0.0, colour, colour});
}

void ReportPage::image(const QRectF &rect, const QImage &image)
{
    add(PageImage{rect, image});
}

QStringList ReportPage::textLines() const
{
    std::vector<const PageText *> texts;
    for (const PageItem &item : mItems) {
        if (const auto *text = std::get_if<PageText>(&item))
            texts.push_back(text);
    }
    std::stable_sort(texts.begin(), texts.end(), [](const PageText *a, const PageText *b) {
        return a->origin.y() < b->origin.y();
    });

    QStringList lines;
    for (std::size_t first = 0; first < texts.size();) {
        std::size_t end = first + 1;
        while (end < texts.size() && texts[end]->origin.y() - texts[first]->origin.y() < kSameLineMm)
            ++end;
        std::stable_sort(texts.begin() + first, texts.begin() + end, [](const PageText *a, const PageText *b) {
            return a->origin.x() < b->origin.x();
        });
        QStringList pieces;
        for (std::size_t i = first; i < end; ++i)
            pieces << texts[i]->text;
        lines << pieces.join(QLatin1Char(' '));
        first = end;
    }
    return lines;
}

ReportPage &Report::newPage()
{
    return pages.emplace_back(orientation);
}

} // namespace kovrida
