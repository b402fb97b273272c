#include "shell/ui/SettingsProcedures.h"

#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "output/UserPreferences.h"
#include "output/mail/PasswordKeyring.h"
#include "shell/PreferencesReset.h"
#include "shell/SettingsVariants.h"
#include "shell/ui/DataSourceDialog.h"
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
    procedures.add(QString::fromLatin1(kSetupDataSourceProcedure), [](const ProcedureStart &start) -> QWidget * {
        const auto preferences = openUserPreferences();
        const auto keyring = desktopKeyring();
        DataSourceDialog dialog(*preferences, keyring.get(), start.paths.dataFolder, start.box, start.frame);
        dialog.exec();
        return nullptr;
    });
}

} // namespace kovrida
