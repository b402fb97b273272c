#pragma once

#include "output/report/ReportPage.h"

#include <QStringList>

namespace kovrida {

// "Лента калькулятора": the lines of the calculator's tape as an adding machine prints them, one under
// another, the numbers flush right in a narrow column under the title and the signs beside them, on as many pages as they take. The texts are
// written in `fontFamily` and in `colour`, as the report start dialog chose them.
Report calculatorTapeReport(const QStringList &tape, const QString &fontFamily, const QColor &colour);

} // namespace kovrida
