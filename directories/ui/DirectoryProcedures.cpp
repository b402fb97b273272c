#include "directories/ui/DirectoryProcedures.h"

#include "directories/ui/BikListWindow.h"
#include "directories/ui/ChemList.h"
#include "directories/ui/KbkListWindow.h"
#include "directories/ui/ProjectList.h"
#include "framework/RecordMessages.h"
#include "framework/ui/Procedures.h"
#include "shell/WorkingDate.h"
#include "store/Session.h"

#include <QMdiSubWindow>

#include <memory>

namespace kovrida {

namespace {

// The session of one list's window, deleted with the window.
class WindowSession : public QObject {
public:
    explicit WindowSession(const ProcedureStart &start) : mMessages(start.box), mSession(start.paths, mMessages) {}

    WindowContext context(MessageBox &box) { return {mSession, mMessages, box}; }

private:
    RecordMessages mMessages;
    Session mSession;
};

using ListMaker = std::function<InPlaceListWindow *(WindowContext context)>;

// Opens a list over a session of its own; the list's frame window closes with the list.
QWidget *openList(const ProcedureStart &start, const ListMaker &make)
{
    auto session = std::make_unique<WindowSession>(start);
    InPlaceListWindow *window = make(session->context(start.box));
    session.release()->setParent(window);
    if (!window->start()) {
        delete window;
        return nullptr;
    }
    QObject::connect(window, &QDialog::finished, window, [window] {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
            frame->close();
    });
    return window;
}

} // namespace

void registerDirectoryProcedures(Procedures &procedures)
{
    procedures.add(QStringLiteral("Browse_BIK"), [](const ProcedureStart &start) {
        return openList(start, [](WindowContext context) { return new BikListWindow(context); });
    });
    procedures.add(QStringLiteral("Browse_KBK"), [](const ProcedureStart &start) {
        return openList(start, [](WindowContext context) { return new KbkListWindow(context); });
    });
    procedures.add(QStringLiteral("Browse_Chem"), [](const ProcedureStart &start) {
        return openList(start, [](WindowContext context) { return createChemList(context); });
    });
    procedures.add(QStringLiteral("Browse_CVid"), [](const ProcedureStart &start) {
        return openList(start, [](WindowContext context) { return createCVidList(context); });
    });
    procedures.add(QStringLiteral("Browse_Project"), [](const ProcedureStart &start) {
        return openList(start, [](WindowContext context) {
            DateDialogContext dates;
            dates.today = workingDate();
            return createProjectList(context, dates);
        });
    });
}

} // namespace kovrida
