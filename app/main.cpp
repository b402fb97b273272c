// kovrida: the program's start-up, in its order: Qt's Russian texts, messages, preferences, locale
// and working date, folders, the data (created at the first start), then the frame and its greeting.
#include "app/ProcedureTable.h"
#include "framework/RecordMessages.h"
#include "framework/ui/Procedures.h"
#include "framework/ui/WidgetMessageBox.h"
#include "maintenance/NewDatabase.h"
#include "output/mail/PasswordKeyring.h"
#include "shell/FirstStartHint.h"
#include "shell/Startup.h"
#include "shell/WorkingDate.h"
#include "shell/ui/MainFrame.h"
#include "store/Session.h"

#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QTime>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Veltrano"));
    QCoreApplication::setApplicationName(QStringLiteral("Kovrida"));
    QApplication::setFont(QFont(QStringLiteral("Arial")));
    kovrida::installQtTranslation();

    // A fatal record-handling message ends the program once its box is closed; what was committed is
    // on disk, nothing half-written is.
    kovrida::setProgramHalt([] {
        std::fflush(nullptr);
        std::_Exit(kovrida::kFatalExitCode);
    });
    kovrida::WidgetMessageBox box;
    kovrida::RecordMessages messages(box);
    QSettings preferences;
    const kovrida::StartupContext context = kovrida::prepareStartup(app.arguments(), preferences, kovrida::desktopKeyring().get(), box);
    const QString caption = kovrida::openFrameData(context, messages, preferences, [&messages](kovrida::Session &session) {
        messages.report(kovrida::CreateNewBase(session, kovrida::workingDate()).error);
    });

    kovrida::Procedures procedures;
    const auto hint = [&context, &messages] {
        kovrida::Session session(context.paths, messages.storeHandlers());
        return kovrida::firstStartHint(session);
    };
    kovrida::MainFrame frame({context.paths, caption, preferences, box, procedures, [] { return QTime::currentTime().hour(); }, hint});
    kovrida::registerProcedures(procedures, frame, context.temporaryFolder);
    frame.show();
    QTimer::singleShot(0, &frame, &kovrida::MainFrame::greet);
    return app.exec();
}
