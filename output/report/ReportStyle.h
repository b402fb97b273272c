#pragma once

#include <QColor>
#include <QString>

namespace kovrida {

struct ReportStartChoice;

// The look the user gives a report in the report start dialog, which the report draws with: the
// font family of every text (empty: the report's own fonts), the colour of texts, lines and boxes,
// and the width of lines and boxes (0: the report's own widths).
struct ReportStyle {
    QString fontFamily;
    QColor colour = Qt::black;
    double lineWidthMm = 0.0;
};

// The style of the start dialog's choice. Nothing changes unless a font was chosen; then its font, its
// colour and the line width of the settings variant's packed options (SET:SOTA), whose seventh
// character 1 to 5 asks for lines of 5, 7, 10, 15 or 20 thousandths of an inch.
ReportStyle reportStyle(const ReportStartChoice &choice, const QString &packedOptions);

} // namespace kovrida
