#pragma once

#include "output/report/ReportPage.h"

#include <QString>

namespace kovrida {

struct ProcedureStart;
struct ReportStart;

// Hands a finished report to where the user sent it in the report start dialog: the preview (a window
// of its own over the frame, with the program's e-mail and archive services, its documents in
// `temporaryFolder` and its e-mail addressed to `recipient` when one is given), or straight to the
// printer with the copies chosen. A failure to print is told through the procedure's message box.
void deliverReport(const ProcedureStart &start, Report report, const ReportStart &chosen, const QString &temporaryFolder,
                   const QString &recipient = {});

} // namespace kovrida
