#include "directories/ui/CounterpartyProcedures.h"

#include "directories/ui/ClientListWindow.h"
#include "directories/ui/ClientTreeWindow.h"
#include "framework/RecordMessages.h"
#include "framework/ui/Procedures.h"
#include "store/Session.h"

#include <QObject>

namespace kovrida {

namespace {

// The store of one procedure's window: its session and the messages the session reports through.
// A child of the window, made before it and deleted after the window's tables.
class WindowStore : public QObject {
public:
    explicit WindowStore(const ProcedureStart &start) : mMessages(start.box), mSession(start.paths, mMessages) {}
    WindowContext context(const ProcedureStart &start) { return {mSession, mMessages, start.box}; }

private:
    RecordMessages mMessages;
    Session mSession;
};

// Makes a procedure's window over a store of its own; nullptr when its tables cannot be opened
// (the user has been told).
template <typename Window, typename... Arguments>
QWidget *startWindow(const ProcedureStart &start, Arguments... arguments)
{
    auto *store = new WindowStore(start);
    auto *window = new Window(store->context(start), arguments..., start.frame);
    store->setParent(window);
    if (!window->start()) {
        delete window;
        return nullptr;
    }
    return window;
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
