#pragma once

#include "output/Period.h"

#include <QColor>
#include <QString>

class QSettings;

namespace kovrida {

// What the report start dialog "Создать отчет ?" opens with and keeps: the report's font and its
// colour, the period of reports that have one, and whether to preview before printing.
struct ReportStartChoice {
    QString fontName;
    QColor fontColour;
    Period period;
    bool preview = true;
};

inline const QString kDefaultReportFont = QStringLiteral("Times New Roman");

// The period a report opens with: the caller's own when it gives one, otherwise the stored one. A
// missing start becomes `defaultStart` (the start of the current settings' list period), a missing
// end `today`; a start before 1 January 1995 becomes `defaultStart`, a start after the end the end.
// (An older rule also sent ends after 1 January 2015 back to today; that fixed year no longer
// fits present dates, so the end has no upper limit.)
Period reportPeriod(const Period &given, const Period &stored, DayNumber defaultStart, DayNumber today);

// The stored choice ("FontName", "FontColor", "DateStart", "DateEnd", "Destinations") with the
// period made to fit by reportPeriod.
ReportStartChoice loadReportStartChoice(const QSettings &preferences, const Period &given, DayNumber defaultStart,
                                        DayNumber today);

// Keeps the font, its colour and the preview choice, and the period when the report has one.
void saveReportStartChoice(QSettings &preferences, const ReportStartChoice &choice, bool withPeriod);

} // namespace kovrida
