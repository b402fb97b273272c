#include "output/report/SampleReport.h"

#include "output/report/TextFit.h"

#include <array>

namespace kovrida {

namespace {

constexpr double kMarginMm = 20.0;
constexpr double kBoxHeightMm = 40.0;
constexpr double kBoxPaddingMm = 2.0;
constexpr double kMinimumPointSize = 6.0;
constexpr std::array kFormPointSizes{7.0, 8.0, 9.0, 10.0, 11.0, 12.0};

const QString kParagraph = QStringLiteral(
    "Оплата по счету № 15 от 01.12.2026 за поставку канцелярских товаров согласно договору "
    "№ 7/2026 от 10.01.2026. Сумма 12 500-00, в т.ч. НДС (22%) 2 254-10. Съешь же ещё этих мягких "
    "французских булок, да выпей чаю.");

void fillPage(ReportPage &page, int number, int pageCount)
{
    const QSizeF size = page.sizeMm();
    const ReportFont plain;
    ReportFont title = plain;
    title.bold = true;
    title.pointSize = 12.0;

    page.text(QPointF(kMarginMm, kMarginMm), QStringLiteral("Пробный отчет"), title);
    const QString pageText = QStringLiteral("Страница %1 из %2").arg(number).arg(pageCount);
    page.text(QPointF(size.width() - kMarginMm - textWidthMm(pageText, plain), kMarginMm), pageText, plain);

    const QRectF box(kMarginMm, kMarginMm + 10.0, size.width() - 2 * kMarginMm, kBoxHeightMm);
    page.box(box);
    page.line(QPointF(box.left(), box.top() + kBoxHeightMm / 2), QPointF(box.right(), box.top() + kBoxHeightMm / 2));
    const QRectF inside = box.adjusted(kBoxPaddingMm, kBoxPaddingMm, -kBoxPaddingMm, -kBoxHeightMm / 2 - kBoxPaddingMm);
    if (const auto fitted = fitText(kParagraph, plain, inside.size(), kMinimumPointSize, true))
        placeText(page, inside, *fitted);

    double baseline = box.bottom() + 10.0;
    for (double points : kFormPointSizes) {
        ReportFont font = plain;
        font.pointSize = points;
        page.text(QPointF(kMarginMm, baseline), QStringLiteral("Размер %1 пт: ИНН 7707083893, счет 40702810900000000001").arg(points), font);
        baseline += lineSpacingMm(font) + 1.0;
    }
}

} // namespace

Report sampleReport(int pageCount, PageOrientation orientation)
{
    Report report{QStringLiteral("Пробный отчет"), orientation, {}};
    for (int number = 1; number <= pageCount; ++number)
        fillPage(report.newPage(), number, pageCount);
    return report;
}

} // namespace kovrida
