#include "output/report/ReportStyle.h"

#include "output/ReportStartChoice.h"
#include "output/report/ReportPage.h"

#include <array>

namespace kovrida {

namespace {

constexpr qsizetype kLineWidthOption = 6; // the seventh character of the packed options
constexpr double kMillimetresPerThousandth = kMillimetresPerInch / 1000.0;
// The line widths of the options 1 to 5, in thousandths of an inch.
constexpr std::array kLineWidths{5, 7, 10, 15, 20};

double lineWidthMm(const QString &packedOptions)
{
    if (packedOptions.size() <= kLineWidthOption)
        return 0.0;
    const int option = packedOptions.at(kLineWidthOption).digitValue();
    if (option < 1 || option > static_cast<int>(kLineWidths.size()))
        return 0.0;
    return kLineWidths.at(static_cast<std::size_t>(option - 1)) * kMillimetresPerThousandth;
}

} // namespace

ReportStyle reportStyle(const ReportStartChoice &choice, const QString &packedOptions)
{
    if (choice.fontName.isEmpty())
        return {};
    const QColor colour = choice.fontColour.isValid() ? choice.fontColour : QColor(Qt::black);
    return {choice.fontName, colour, lineWidthMm(packedOptions)};
}

} // namespace kovrida
