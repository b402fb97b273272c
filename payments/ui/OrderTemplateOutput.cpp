/*
 * Fills the payment order template for one order in a progress dialog, then opens the result in
 * the chosen office suite. It also opens the template itself for editing. Failures that are not a
 * cancellation are told to the user in a warning box. An opener that is missing or fails gives the
 * suite's start-failure message.
 */
#include "payments/ui/OrderTemplateOutput.h"

#include "framework/MessageRequests.h"
#include "framework/ui/JobDialog.h"
#include "framework/ui/Procedures.h"
#include "payments/office/OrderTemplateFill.h"
#include "shell/WorkingDate.h"

#include <QTime>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

void tell(MessageBox &box, const QString &text)
{
    box.show(noticeRequest(text, MessageIcon::Warning));
}

// The word processor suite uses openDocument. Every other suite uses openInWriter.
const DocumentOpener &openerOf(const PaymentsHooks &hooks, OfficeSuite suite)
{
    return suite == OfficeSuite::WordProcessor ? hooks.openDocument : hooks.openInWriter;
}

// Opens the document in the suite; tells the user when the suite cannot be started.
void openIn(const PaymentsHooks &hooks, OfficeSuite suite, const QString &document, MessageBox &box)
{
    const DocumentOpener &open = openerOf(hooks, suite);
    // A hook that is not set and an opener that returns false give the same message.
    if (!open || !open(document))
        tell(box, officeStartFailure(suite));
}

} // namespace

void writeOrderToOffice(const ProcedureStart &start, const PaymentsHooks &hooks, std::int64_t orderId, OfficeSuite suite)
{
    OrderTemplateRequest request;
    request.orderId = orderId;
    request.suite = suite;
    request.templatePath = orderTemplatePath(hooks.programFolder);
    request.temporaryFolder = hooks.temporaryFolder;
    // The date, time and locale are taken once, before the job runs, so the filled template
    // carries the moment of the request.
    request.moment = {workingDate(), QTime::currentTime(), QLocale()};
    OrderTemplateResult result;
    JobDialog progress(u"Платежный документ по шаблону"_s, start.paths, start.box,
                       [&](Session &session, MessageBox &, const ProgressReport &, const std::atomic<bool> &cancel) {
                           request.office.cancel = &cancel;
                           result = fillOrderTemplate(session, request);
                       },
                       start.frame);
    progress.run();
    // result is inspected only once run has returned.
    if (result.failure) {
        // A cancelled fill ends silently. Any other failure shows its message.
        if (result.failure->kind != OrderTemplateFailure::Kind::Cancelled)
            tell(start.box, result.failure->message);
        return;
    }
    openIn(hooks, suite, result.document, start.box);
}

QWidget *editOrderTemplate(const ProcedureStart &start, const PaymentsHooks &hooks)
{
    // An argument of "2", after trimming, picks Writer. Anything else picks the word processor.
    const OfficeSuite suite = start.argument.trimmed() == u"2"_s ? OfficeSuite::Writer : OfficeSuite::WordProcessor;
    const QString path = orderTemplatePath(hooks.programFolder);
    // If the template is missing for editing, the user is told why and nothing is opened.
    if (const auto missing = templateMissingForEditing(path, suite))
        tell(start.box, *missing);
    else
        openIn(hooks, suite, path, start.box);
    // The procedure opens no window of its own, so it returns nullptr.
    return nullptr;
}

} // namespace kovrida
