#pragma once

#include "framework/Calculator.h"
#include "output/report/ReportPage.h"

namespace kovrida {

// "Лента калькулятора": the lines of the calculator's tape as an adding machine prints them, one under
// another, the numbers flush right in a narrow column under the title and the signs beside them, on
// as many pages as they take. The texts are written in `fontFamily` and in `colour`, as the report
// start dialog chose them.
Report calculatorTapeReport(const std::vector<TapeLine> &tape, const QString &fontFamily, const QColor &colour);

} // namespace kovrida
