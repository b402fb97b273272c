#include "directories/ui/CounterpartyProcedures.h"

#include "directories/BikDirectory.h"
#include "directories/ui/ClientListWindow.h"
#include "directories/ui/ClientTreeWindow.h"
#include "directories/ui/CounterpartyReportStarts.h"
#include "directories/ui/InnCheckStart.h"
#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"

#include <QCoreApplication>
#include <QDate>
#include <QSettings>

namespace kovrida {

namespace {

// Makes a procedure's window over a session of its own; nullptr when its tables cannot be opened
// (the user has been told).
template <typename Window, typename... Arguments>
QWidget *startWindow(const ProcedureStart &start, Arguments... arguments)
{
    return startSessionWindow(start, [&](WindowContext context) { return new Window(context, arguments..., start.frame); });
}

} // namespace

ClientForm::TaxServiceCheck taxServiceCheck(const ProcedureStart &start)
{
    return [start](const Record &counterparty) {
        ProcedureSession store(start);
        const BikDirectory banks(store.session());
        startInnCheck(counterparty, banks, start.box, InnRelay::fromPreferences(QSettings()),
                      dayNumberFromDate(QDate::currentDate()),
                      start.frame ? static_cast<QObject *>(start.frame) : QCoreApplication::instance());
    };
}

void registerCounterpartyProcedures(Procedures &procedures, const QString &temporaryFolder)
{
    procedures.add(QStringLiteral("Browse_Client"), [temporaryFolder](const ProcedureStart &start) {
        const auto reports = std::make_shared<CounterpartyReportStarts>(start, temporaryFolder);
        CounterpartyListReports hooks{
            [reports](std::int64_t number) { reports->card(number); },
            [reports](const CounterpartySelection &selection) { reports->allCounterparties(selection); },
            [reports](const CounterpartySelection &selection) { reports->faultyRequisites(selection); },
            taxServiceCheck(start),
        };
        return startSessionWindow(start, [&](WindowContext context) {
            return new ClientListWindow(context, counterpartyMode(start.argument), start.frame, hooks);
        });
    });
    procedures.add(QStringLiteral("Tree_Client"), [](const ProcedureStart &start) {
        return startWindow<ClientTreeWindow>(start);
    });
    registerCounterpartyReports(procedures, temporaryFolder);
}

} // namespace kovrida
