/*
 * Starts the payment registers. The register by counterparty reads its start from a three-number
 * argument. Each register first asks the report start dialog, then builds a RegisterWindow over a
 * session of its own. The window gets the own enterprises, the projects, the default payer and the
 * report style from the current settings variant. The session is handed to the window at the end,
 * so it lives exactly as long as the window.
 */
#include "payments/ui/RegisterReports.h"

#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "output/ui/AskReportDialog.h"
#include "payments/ui/RegisterWindow.h"
#include "shell/CurrentDates.h"
#include "shell/SettingsVariants.h"
#include "shell/ui/NamedEntries.h"
#include "shell/ui/ReportStart.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Table.h"

#include <QStringList>

namespace kovrida {

namespace {

// What the registers take from the current settings variant: the default payer and the packed
// options (the line width of reports).
struct VariantChoices {
    std::int64_t payer = 0;
    QString packedOptions;
};

// When the SetUp table does not open or the current variant does not load, the choices stay at
// their defaults: payer 0 and empty packed options.
VariantChoices variantChoices(Session &session)
{
    Table setup(session, tableDef("SetUp"));
    if (!setup.open() || !loadCurrentVariant(setup))
        return {};
    return {setup.record().integer(SET::PAY_OUT_DEFAULT), setup.record().text(SET::SOTA)};
}

} // namespace

std::optional<RegisterStart> counterpartyRegisterStart(const QString &argument)
{
    // For example, "100 200 42" gives days 100 to 200 and payee 42. Two or four words, a word that
    // is not a whole number, or a payee of 0 or less gives nullopt.
    const QStringList parts = argument.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return std::nullopt;
    bool startRead = false;
    bool endRead = false;
    bool numberRead = false;
    RegisterStart start{RegisterKind::ByCounterparty,
                        {static_cast<DayNumber>(parts.at(0).toInt(&startRead)), static_cast<DayNumber>(parts.at(1).toInt(&endRead))},
                        parts.at(2).toLongLong(&numberRead)};
    if (!startRead || !endRead || !numberRead || start.counterparty <= 0)
        return std::nullopt;
    return start;
}

QWidget *openRegister(const ProcedureStart &start, const RegisterStart &request, const QString &temporaryFolder)
{
    // The session is made before the dialog because the dialog reads the current dates through it;
    // on a cancel the unique_ptr deletes it again.
    auto store = std::make_unique<ProcedureSession>(start);
    const ReportStartRequest asked{.reportName = registerName(request.kind), .hasPeriod = true, .period = request.period};
    const auto chosen = askReport(asked, currentDateDialogContext(store->session()).tellingThrough(start.box), start.frame);
    if (!chosen)
        return nullptr;
    const VariantChoices variant = variantChoices(store->session());
    RegisterWindow::Setup setup;
    setup.request = {.kind = request.kind, .period = chosen->choice.period, .counterparty = request.counterparty};
    // The register by counterparty has no filter group in the window, so it gets no enterprises,
    // projects or default payer.
    if (request.kind != RegisterKind::ByCounterparty) {
        setup.enterprises = ownEnterprises(store->session());
        setup.projects = NamedEntries(store->session(), VID::NUMBER, VID::NAME).entries();
        setup.defaultEnterprise = variant.payer;
    }
    setup.style = reportStyle(chosen->choice, variant.packedOptions);
    // The delivery runs only when the window finishes, so it keeps its own copies of the start and
    // of the dialog's choice.
    setup.deliver = [start, chosen = *chosen, temporaryFolder](Report report) {
        deliverReport(start, std::move(report), chosen, temporaryFolder);
    };
    auto *window = new RegisterWindow(store->session(), start.box, std::move(setup));
    // The window is built on the session before the pointer is released; from here the window, as
    // its parent, deletes the session.
    store.release()->attachTo(window);
    return window;
}

} // namespace kovrida
