#include "directories/ui/CounterpartyProcedures.h"

#include "directories/ui/ClientListWindow.h"
#include "directories/ui/ClientTreeWindow.h"
#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"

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

void registerCounterpartyProcedures(Procedures &procedures)
{
    procedures.add(QStringLiteral("Browse_Client"), [](const ProcedureStart &start) {
        return startWindow<ClientListWindow>(start, counterpartyMode(start.argument));
    });
    procedures.add(QStringLiteral("Tree_Client"), [](const ProcedureStart &start) {
        return startWindow<ClientTreeWindow>(start);
    });
}

} // namespace kovrida
