#pragma once

#include "output/report/ReportPage.h"
#include "output/ui/AskReportDialog.h"

#include <functional>

namespace kovrida {

struct ProcedureStart;

// Makes a report the way every report of the program starts: the report start dialog "Создать отчет ?"
// for `request`, then the report `make` makes with the user's choices (font, colour, period), shown in
// the preview (with the e-mail and archive services of the data folder, see reportPreviewServices) or
// sent to the printer with the copies chosen. A failed print is told in `start.box`. Returns false when
// the user cancelled the dialog.
bool startReport(const ProcedureStart &start, const QString &temporaryFolder, const ReportStartRequest &request,
                 const std::function<Report(const ReportStart &chosen)> &make,
                 PrinterStatusSource printerStatus = cupsPrinterStatus);

} // namespace kovrida
