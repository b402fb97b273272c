#pragma once

#include "framework/ui/WindowContext.h"
#include "output/DocumentOpener.h"
#include "payments/CodeDirectory.h"
#include "payments/ui/PlatLookups.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace kovrida {

class Record;
class Session;

// What the windows of payment orders take from the other subsystems; the program wires them at
// start-up. A hook that is not given leaves its command out (the directories read as never loaded).
struct PaymentsHooks {
    std::function<PlatLookups(WindowContext context)> lookups; // the order form's lookups
    // The directories the requisite check consults (banks by BIK, budget codes), over a window's session.
    std::function<std::shared_ptr<const CodeDirectory>(Session &session)> banks;
    std::function<std::shared_ptr<const CodeDirectory>(Session &session)> budgetCodes;
    // The counterparty's card, opened to change it, modal over `parent`.
    std::function<void(WindowContext context, const Record &client, QWidget *parent)> changeCounterparty;
    QString temporaryFolder; // where previews write the documents they send or show; required
    // The office output of an order: the folder of plat01.doc, and how a document is opened for the
    // user by the desktop (the word processor's) and in LibreOffice Writer; none leaves it unopened.
    QString programFolder;
    DocumentOpener openDocument;
    DocumentOpener openInWriter;

    // The directories over `session`; one that reads as never loaded when its hook is not given.
    std::shared_ptr<const CodeDirectory> bankDirectory(Session &session) const;
    std::shared_ptr<const CodeDirectory> budgetCodeDirectory(Session &session) const;
};

} // namespace kovrida
