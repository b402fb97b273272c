#pragma once

#include "directories/CounterpartyReports.h"
#include "framework/ui/Procedures.h"
#include "output/ui/AskReportDialog.h"

#include <cstdint>

class QWidget;

namespace kovrida {

class Procedures;

// The counterparty reports as the program starts them: each asks "Создать отчет ?", reads the
// counterparties over a session of its own and shows the pages in the preview or on the printer.
// The preview window is returned (nullptr when the user said no, nothing was found or the pages
// went to the printer).
class CounterpartyReportStarts {
public:
    CounterpartyReportStarts(const ProcedureStart &start, QString temporaryFolder);

    // Report_Client: the card of the counterparty `number`.
    QWidget *card(std::int64_t number) const;
    // Report_AllClient: the register of the selection.
    QWidget *allCounterparties(const CounterpartySelection &selection) const;
    // Report_ClientTest: the register of the faulty requisites of the selection, after the run of
    // its checks; when none is faulty the user is told so instead.
    QWidget *faultyRequisites(const CounterpartySelection &selection) const;

private:
    std::optional<ReportStart> ask(const QString &reportName) const;
    QWidget *show(const ReportStart &chosen, Report report) const;

    ProcedureStart mStart;
    QString mTemporaryFolder;
};

// Registers "Report_Client" (the argument: the counterparty's number), "Report_AllClient" and
// "Report_ClientTest" (the argument: the tab and the kind, "2,7").
void registerCounterpartyReports(Procedures &procedures, const QString &temporaryFolder);

} // namespace kovrida
