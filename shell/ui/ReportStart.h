#pragma once

#include "output/report/ReportPage.h"
#include "output/ui/AskReportDialog.h"

#include <functional>

namespace kovrida {

struct ProcedureStart;

// Hands a finished report to where the user sent it in the report start dialog: the preview (a window
// of its own over the frame, with the program's e-mail and archive services, its documents in
// `temporaryFolder` and its e-mail addressed to `recipient` when one is given), or straight to the
// printer with the copies chosen. A failure to print is told through the procedure's message box.
// Returns the preview window (it deletes itself when closed); nullptr when the pages went to the printer.
QWidget *deliverReport(const ProcedureStart &start, Report report, const ReportStart &chosen, const QString &temporaryFolder,
                   const QString &recipient = {});

// Makes a report the way every report of the program starts: the report start dialog "Создать отчет ?"
// for `request`, then the report `make` makes with the user's choices (font, colour, period), shown in
// the preview (with the e-mail and archive services of the data folder, see reportPreviewServices) or
// sent to the printer with the copies chosen. A failed print is told in `start.box`. Returns false when
// the user cancelled the dialog.
bool startReport(const ProcedureStart &start, const QString &temporaryFolder, const ReportStartRequest &request,
                 const std::function<Report(const ReportStart &chosen)> &make,
                 PrinterStatusSource printerStatus = cupsPrinterStatus);

} // namespace kovrida
