#pragma once

#include "output/PrintSettings.h"
#include "output/report/ReportFiles.h"

#include <QList>

namespace kovrida {

// Prints the pages numbered in `pages` (from 1) on the printer `settings` names, each on an A4
// sheet turned as the page is, drawn over the whole sheet; the copies and their collation as set
// (made by the printer where it can, otherwise sent as sheets of their own).
OutputResult printReport(const Report &report, const QList<int> &pages, const PrintSettings &settings);

} // namespace kovrida
