#include "shell/ui/ReportRun.h"

#include "framework/MessageRequests.h"
#include "framework/ui/Procedures.h"
#include "output/ui/ReportPrinting.h"
#include "shell/CurrentDates.h"
#include "shell/ui/ReportPreviewServices.h"

namespace kovrida {

ReportRun::ReportRun(const ProcedureStart &start, QString temporaryFolder)
    : mStart(start), mTemporaryFolder(std::move(temporaryFolder))
{
}

std::optional<ReportStart> ReportRun::ask(const QString &reportName, QWidget *parent) const
{
    return askReport({reportName, false, {}}, currentDateDialogContext(mStart.paths, mStart.box), parent);
}

ReportFont ReportRun::font(const ReportStart &start)
{
    ReportFont font;
    if (!start.choice.fontName.isEmpty())
        font.family = start.choice.fontName;
    return font;
}

QWidget *ReportRun::show(const ReportStart &start, Report report) const
{
    if (start.choice.preview) {
        auto *preview = new PreviewWindow(std::move(report), reportPreviewServices(mStart, mTemporaryFolder), mStart.box,
                                          mStart.frame);
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->show();
        return preview;
    }
    QList<int> pages;
    for (int page = 1; page <= static_cast<int>(report.pages.size()); ++page)
        pages << page;
    if (const OutputResult failure = printReport(report, pages, start.printing))
        mStart.box.show(noticeRequest(failure->message, MessageIcon::Warning));
    return nullptr;
}

} // namespace kovrida
