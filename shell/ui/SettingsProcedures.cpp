#include "shell/ui/SettingsProcedures.h"

#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "shell/PreferencesReset.h"
#include "shell/SettingsVariants.h"
#include "store/Dictionary.h"
#include "store/Table.h"

#include <QSettings>

namespace kovrida {

using namespace Qt::StringLiterals;

void registerSettingsProcedures(Procedures &procedures, SettingsHooks hooks)
{
    procedures.add(u"Browse_SetupCurrent"_s, [hooks](const ProcedureStart &start) -> QWidget * {
        return startSessionWindow(start, [&](WindowContext context) {
            return new SetupListWindow(context, hooks.enterpriseCard, start.frame);
        });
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
