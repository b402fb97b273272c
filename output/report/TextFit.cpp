#include "output/report/TextFit.h"

#include <QFontMetricsF>
#include <QImage>

namespace kovrida {

namespace {

constexpr double kMeasureDpi = 1200.0;
constexpr double kFontStep = 0.5;

// The device text is measured on: a picture at a resolution finer than any printer's.
const QImage &measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(kMeasureDpi / kMillimetresPerInch * 1000.0);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

QFontMetricsF metrics(const ReportFont &font)
{
    return QFontMetricsF(qtFont(font), &measuringDevice());
}

double toMm(double devicePixels)
{
    return devicePixels * kMillimetresPerInch / kMeasureDpi;
}

// Breaks one paragraph (no line breaks inside) into lines.
void wrapParagraph(const QString &paragraph, const QFontMetricsF &fm, double widthPx, QStringList &lines)
{
    QString line;
    const QStringList words = paragraph.split(QLatin1Char(' '));
    for (const QString &word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fm.horizontalAdvance(candidate) <= widthPx) {
            line = candidate;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        // A word wider than the line is cut where it must.
        while (fm.horizontalAdvance(line) > widthPx && line.size() > 1) {
            int fits = 1;
            while (fits < line.size() && fm.horizontalAdvance(line.left(fits + 1)) <= widthPx)
                ++fits;
            lines << line.left(fits);
            line = line.mid(fits);
        }
    }
    lines << line;
}

double descentMm(const ReportFont &font)
{
    return toMm(metrics(font).descent());
}

// The height of `lineCount` lines set one under another: from the top of the first to the bottom
// of the last.
double blockHeightMm(const ReportFont &font, qsizetype lineCount)
{
    return ascentMm(font) + (lineCount - 1) * lineSpacingMm(font) + descentMm(font);
}

} // namespace

QFont qtFont(const ReportFont &font)
{
    QFont result(font.family);
    result.setPointSizeF(font.pointSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

double textWidthMm(const QString &text, const ReportFont &font)
{
    return toMm(metrics(font).horizontalAdvance(text));
}

double ascentMm(const ReportFont &font)
{
    return toMm(metrics(font).ascent());
}

double lineSpacingMm(const ReportFont &font)
{
    return toMm(metrics(font).lineSpacing());
}

QStringList wrapText(const QString &text, const ReportFont &font, double widthMm)
{
    const QFontMetricsF fm = metrics(font);
    const double widthPx = widthMm / kMillimetresPerInch * kMeasureDpi;
    QStringList lines;
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &paragraph : normalised.split(QLatin1Char('\n')))
        wrapParagraph(paragraph, fm, widthPx, lines);
    return lines;
}

std::optional<FittedText> fitText(const QString &text, const ReportFont &font, QSizeF size,
                                  double minPointSize, bool wrap)
{
    for (double points = font.pointSize; points >= minPointSize - 1e-9; points -= kFontStep) {
        ReportFont sized = font;
        sized.pointSize = points;
        const QStringList lines = wrap ? wrapText(text, sized, size.width()) : QStringList{text};
        const bool fitsAcross = wrap || textWidthMm(text, sized) <= size.width();
        if (fitsAcross && blockHeightMm(sized, lines.size()) <= size.height())
            return FittedText{sized, lines};
    }
    return std::nullopt;
}

void placeText(ReportPage &page, const QRectF &box, const FittedText &text, Qt::Alignment alignment,
               const QColor &colour)
{
    const double spacing = lineSpacingMm(text.font);
    const double blockHeight = blockHeightMm(text.font, text.lines.size());

    double top = box.top();
    if (alignment & Qt::AlignBottom)
        top = box.bottom() - blockHeight;
    else if (alignment & Qt::AlignVCenter)
        top = box.top() + (box.height() - blockHeight) / 2.0;

    double baseline = top + ascentMm(text.font);
    for (const QString &line : text.lines) {
        double left = box.left();
        if (alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
            const double free = box.width() - textWidthMm(line, text.font);
            left += (alignment & Qt::AlignRight) ? free : free / 2.0;
        }
        page.text(QPointF(left, baseline), line, text.font, colour);
        baseline += spacing;
    }
}

} // namespace kovrida
