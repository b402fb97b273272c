#include "directories/ui/DirectoryProcedures.h"

#include "directories/ui/BikListWindow.h"
#include "directories/ui/ChemList.h"
#include "directories/ui/KbkListWindow.h"
#include "directories/ui/ProjectList.h"
#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "shell/WorkingDate.h"

#include <QMdiSubWindow>

namespace kovrida {

namespace {

using ListMaker = std::function<InPlaceListWindow *(WindowContext context)>;

// Opens a list over a session of its own; the list's frame window closes with the list.
QWidget *openList(const ProcedureStart &start, const ListMaker &make)
{
    InPlaceListWindow *window = startSessionWindow(start, make);
    if (!window)
        return nullptr;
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
