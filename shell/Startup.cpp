/*
 * Runs the start-up in two steps around the frame. prepareStartup settles the locale, the working
 * date, the data folder, the server and its password, the list-format file and the temporary
 * folder into a StartupContext. openFrameData then opens a session on those paths and has a new
 * database built when needed. It also writes the default list period of the current variant into
 * the preferences. installQtTranslation loads Qt's own Russian texts and needs the application
 * object to exist.
 */
#include "shell/Startup.h"

#include "framework/RecordMessages.h"
#include "output/TemporaryFolder.h"
#include "shell/DataFolder.h"
#include "shell/DataSource.h"
#include "shell/FrameCaption.h"
#include "shell/ListFormatFile.h"
#include "shell/SettingsVariants.h"
#include "shell/StartupOptions.h"
#include "shell/WorkingDate.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace kovrida {

StartupContext prepareStartup(const QStringList &arguments, QSettings &preferences, PasswordKeyring *keyring, MessageBox &box)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    programWorkingDate(); // set now, from today's date
    const StartupOptions options = StartupOptions::parse(arguments);
    const DataFolder data(options.dataFolder);
    // mkpath also creates missing parent folders; its result is not used.
    QDir().mkpath(data.file(QStringLiteral("RArchive")));
    const QString server = startupServer(options.server, preferences);
    return {{data.path(), listFormatFile(options.listFormatFolder, box), server, keptServerPassword(keyring, server)},
            temporaryFolder(options.temporaryFolder)};
}

bool installQtTranslation()
{
    // The translator is a child of the application, so after release() the application owns it; if
    // the load fails, unique_ptr deletes it.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(translator.release());
}

QString openFrameData(const StartupContext &context, RecordMessages &messages, QSettings &preferences,
                      const NewDatabaseMaker &createNewBase)
{
    Session session(context.paths, messages.storeHandlers());
    // A server's database has no file to miss: an empty one is told apart by the new base itself.
    if (!context.paths.server.isEmpty() || !QFileInfo::exists(context.paths.filePath(DataFile::Plat)))
        createNewBase(session);

    Table setup(session, tableDef("SetUp"));
    if (!setup.open())
        return kProgramName;
    loadCurrentVariant(setup);
    const DayNumber today = workingDate();
    // Day numbers are stored as qlonglong; with no variant loaded, the cleared buffer's SET:PERIOD
    // is used.
    preferences.setValue(QStringLiteral("DateStart"), static_cast<qlonglong>(defaultPeriodStart(static_cast<int>(setup.record().integer(SET::PERIOD)), today)));
    preferences.setValue(QStringLiteral("DateEnd"), static_cast<qlonglong>(today));
    return frameCaption(session);
}

} // namespace kovrida
