#include "directories/ui/CounterpartyReportStarts.h"

#include "directories/ui/FaultyRequisitesWindow.h"
#include "framework/MessageRequests.h"
#include "framework/ui/ProcedureSession.h"
#include "payments/exchange/OrderLookups.h"
#include "shell/CurrentDates.h"
#include "shell/ui/ReportStart.h"

#include <QSettings>

namespace kovrida {

namespace {

const QString kNoCard = QStringLiteral(" Нет доступа к карточке контрагента !");
const QString kNoCounterparties = QStringLiteral(" Нет доступа к списку контрагентов !");

// The font the user chose in the report start dialog; the report's own without a choice.
ReportFont chosenFont(const ReportStart &chosen)
{
    ReportFont font;
    if (!chosen.choice.fontName.isEmpty())
        font.family = chosen.choice.fontName;
    return font;
}

} // namespace

CounterpartyReportStarts::CounterpartyReportStarts(const ProcedureStart &start, QString temporaryFolder)
    : mStart(start), mTemporaryFolder(std::move(temporaryFolder))
{
}

std::optional<ReportStart> CounterpartyReportStarts::ask(const QString &reportName) const
{
    return askReport({.reportName = reportName}, currentDateDialogContext(mStart.paths, mStart.box), mStart.frame);
}

QWidget *CounterpartyReportStarts::show(const ReportStart &chosen, Report report) const
{
    return deliverReport(mStart, std::move(report), chosen, mTemporaryFolder);
}

QWidget *CounterpartyReportStarts::card(std::int64_t number) const
{
    ProcedureSession store(mStart);
    OrderLookups lookups(store.session());
    const Record *counterparty = lookups.counterparty(number);
    if (!counterparty) {
        mStart.box.show(noticeRequest(kNoCard, MessageIcon::Warning));
        return nullptr;
    }
    const auto start = ask(QStringLiteral("Карточка контрагента"));
    return start ? show(*start, counterpartyCardReport(*counterparty, chosenFont(*start))) : nullptr;
}

QWidget *CounterpartyReportStarts::allCounterparties(const CounterpartySelection &selection) const
{
    const auto start = ask(QStringLiteral("Реестр контрагентов"));
    if (!start)
        return nullptr;
    ProcedureSession store(mStart);
    const auto counterparties = selectedCounterparties(store.session(), selection);
    if (!counterparties) {
        mStart.box.show(noticeRequest(kNoCounterparties, MessageIcon::Warning));
        return nullptr;
    }
    return show(*start, counterpartyRegisterReport(*counterparties, chosenFont(*start)));
}

QWidget *CounterpartyReportStarts::faultyRequisites(const CounterpartySelection &selection) const
{
    const auto start = ask(QStringLiteral("Реестр контрагентов с ошибками в реквизитах"));
    if (!start)
        return nullptr;
    ProcedureSession store(mStart);
    auto counterparties = selectedCounterparties(store.session(), selection);
    if (!counterparties) {
        mStart.box.show(noticeRequest(kNoCounterparties, MessageIcon::Warning));
        return nullptr;
    }
    const DateDialogContext dates = currentDateDialogContext(store.session());
    FaultyRequisitesWindow run(store.session(), std::move(*counterparties), {InnRelay::fromPreferences(QSettings()), dates},
                               mStart.frame);
    if (run.exec() != QDialog::Accepted)
        return nullptr;
    if (run.faulty().empty()) {
        mStart.box.show(noticeRequest(noFaultsMessage(run.bikDirectoryLoaded()), MessageIcon::Information));
        return nullptr;
    }
    const auto asked = run.taxServiceDate();
    return show(*start, faultyRequisitesReport(run.faulty(), asked.value_or(dates.today), asked.has_value(), chosenFont(*start)));
}

void registerCounterpartyReports(Procedures &procedures, const QString &temporaryFolder)
{
    procedures.add(QStringLiteral("Report_Client"), [temporaryFolder](const ProcedureStart &start) {
        return CounterpartyReportStarts(start, temporaryFolder).card(start.argument.trimmed().toLongLong());
    });
    procedures.add(QStringLiteral("Report_AllClient"), [temporaryFolder](const ProcedureStart &start) {
        return CounterpartyReportStarts(start, temporaryFolder).allCounterparties(counterpartySelection(start.argument));
    });
    procedures.add(QStringLiteral("Report_ClientTest"), [temporaryFolder](const ProcedureStart &start) {
        return CounterpartyReportStarts(start, temporaryFolder).faultyRequisites(counterpartySelection(start.argument));
    });
}

} // namespace kovrida
