#include "shell/ui/ReportStart.h"

#include "framework/MessageBox.h"
#include "framework/MessageRequests.h"
#include "framework/ui/Procedures.h"
#include "output/report/PageFilter.h"
#include "output/ui/PreviewWindow.h"
#include "output/ui/ReportPrinting.h"
#include "shell/CurrentDates.h"
#include "shell/ui/ReportPreviewServices.h"

namespace kovrida {

QWidget *deliverReport(const ProcedureStart &start, Report report, const ReportStart &chosen, const QString &temporaryFolder,
                   const QString &recipient)
{
    if (!chosen.choice.preview) {
        const QList<int> pages = PageFilter{}.pages(static_cast<int>(report.pages.size()));
        if (const OutputResult failure = printReport(report, pages, chosen.printing))
            start.box.show(noticeRequest(failure->message, MessageIcon::Warning));
        return nullptr;
    }
    PreviewServices services = reportPreviewServices(start, temporaryFolder, recipient);
    services.printing = chosen.printing;
    auto *preview = new PreviewWindow(std::move(report), std::move(services), start.box, start.frame);
    preview->setWindowFlag(Qt::Window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->show();
    return preview;
}

bool startReport(const ProcedureStart &start, const QString &temporaryFolder, const ReportStartRequest &request,
                 const std::function<Report(const ReportStart &chosen)> &make, PrinterStatusSource printerStatus)
{
    const DateDialogContext dates = currentDateDialogContext(start.paths, start.box);
    const std::optional<ReportStart> chosen = askReport(request, dates, start.frame, std::move(printerStatus));
    if (!chosen)
        return false;
    deliverReport(start, make(*chosen), *chosen, temporaryFolder);
    return true;
}

} // namespace kovrida
