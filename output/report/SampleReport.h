#pragma once

#include "output/report/ReportPage.h"

namespace kovrida {

// A report to try the outputs with: on each of `pageCount` pages its number, a ruled box, a Russian
// paragraph wrapped inside it, and a line in every font size the bank forms use.
Report sampleReport(int pageCount, PageOrientation orientation = PageOrientation::Portrait);

} // namespace kovrida
