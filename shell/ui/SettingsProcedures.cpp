#include "shell/ui/SettingsProcedures.h"

#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "output/DateDialogContext.h"
#include "shell/CurrentDates.h"
#include "shell/PreferencesReset.h"
#include "shell/SettingsVariants.h"
#include "shell/WorkingDate.h"
#include "shell/ui/EraseDocumentsWindow.h"
#include "shell/ui/ExportOfficeWindow.h"
#include "store/Dictionary.h"
#include "store/Table.h"

#include <QSettings>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// The working date and what the current variant says about dates.
DateDialogContext variantDates(const ProcedureStart &start)
{
    ProcedureSession store(start);
    return currentDateDialogContext(store.session());
}

} // namespace

void registerSettingsProcedures(Procedures &procedures, SettingsHooks hooks)
{
    procedures.add(u"Browse_SetupCurrent"_s, [hooks](const ProcedureStart &start) -> QWidget * {
        return startSessionWindow(start, [&](WindowContext context) {
            return new SetupListWindow(context, hooks.enterpriseCard, start.frame);
        });
    });
    procedures.add(u"Erase_Document"_s, [](const ProcedureStart &start) -> QWidget * {
        return new EraseDocumentsWindow(start.paths, start.box, variantDates(start), start.frame);
    });
    procedures.add(u"AskExportOffice"_s, [hooks](const ProcedureStart &start) -> QWidget * {
        return new AskExportOfficeWindow(start.paths, start.box, {workingDate(), hooks.versionDate}, start.frame);
    });
    procedures.add(u"ResetPreferences"_s, [hooks](const ProcedureStart &start) -> QWidget * {
        QSettings preferences(u"Veltrano"_s, u"Kovrida"_s);
        ProcedureSession store(start);
        if (resetPreferences(preferences, store.session(), start.box) != ResetOutcome::Declined && hooks.preferencesReset)
            hooks.preferencesReset();
        return nullptr;
    });
}

} // namespace kovrida
