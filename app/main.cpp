// kovrida: the program's start-up, in its order: messages, preferences, locale and working date,
// folders, the data (created at the first start), then the frame and its greeting.
#include "app/ProcedureTable.h"
#include "framework/RecordMessages.h"
#include "framework/ui/WidgetMessageBox.h"
#include "shell/Startup.h"
#include "shell/ui/MainFrame.h"
#include "framework/ui/Procedures.h"

#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QTime>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Veltrano"));
    QCoreApplication::setApplicationName(QStringLiteral("Kovrida"));
    QApplication::setFont(QFont(QStringLiteral("Arial")));

    kovrida::WidgetMessageBox box;
    kovrida::RecordMessages messages(box);
    QSettings preferences;
    const kovrida::StartupContext context = kovrida::prepareStartup(app.arguments(), box);
    const QString caption = kovrida::openFrameData(context, messages, preferences);

    kovrida::Procedures procedures;
    kovrida::MainFrame frame({context.paths, caption, preferences, box, procedures, [] { return QTime::currentTime().hour(); }});
    kovrida::registerProcedures(procedures, frame);
    frame.show();
    QTimer::singleShot(0, &frame, &kovrida::MainFrame::greet);
    return app.exec();
}
