#include "shell/ui/MailProcedures.h"

#include "framework/ui/ProcedureSession.h"
#include "framework/ui/Procedures.h"
#include "output/UserPreferences.h"
#include "output/mail/PasswordKeyring.h"
#include "shell/MailSender.h"
#include "shell/ui/MailSettingsDialog.h"
#include "shell/ui/SendEMessageWindow.h"

#include <QSettings>

namespace kovrida {

void registerMailProcedures(Procedures &procedures)
{
    using namespace Qt::StringLiterals;
    procedures.add(u"SendEMessage"_s, [](const ProcedureStart &start) -> QWidget * {
        const auto [mode, recipient] = SendEMessageWindow::parseArgument(start.argument);
        const auto preferences = openUserPreferences();
        const auto keyring = desktopKeyring();
        ProcedureSession store(start);
        SendEMessageWindow::Setup setup{mode, recipient,
                                        initialMailSender(preferences->value(kSavedSenderPreference).toString(), store.session()),
                                        loadSmtpSettings(*preferences, keyring.get()), start.paths};
        return new SendEMessageWindow(std::move(setup), start.box, start.frame);
    });
    procedures.add(QString::fromLatin1(kSetupMailProcedure), [](const ProcedureStart &start) -> QWidget * {
        const auto preferences = openUserPreferences();
        const auto keyring = desktopKeyring();
        MailSettingsDialog dialog(*preferences, keyring.get(), start.paths, start.box, start.frame);
        dialog.exec();
        return nullptr;
    });
}

} // namespace kovrida
