// kovrida-cli: the program's data and rules from the command line.
#include "cli/ClientBankCommands.h"
#include "cli/ConsoleMessageBox.h"
#include "cli/DirectoriesCommands.h"
#include "cli/ExitCode.h"
#include "cli/InnCheckCommand.h"
#include "cli/MigrateCommand.h"
#include "cli/OrderCommands.h"
#include "cli/PaymentsCommands.h"
#include "cli/PrintCommands.h"
#include "cli/QrCommands.h"
#include "cli/RegisterCommands.h"
#include "cli/ReportCommands.h"
#include "cli/SetupCommands.h"
#include "cli/SpreadsheetCommands.h"
#include "cli/StatementCommands.h"
#include "cli/StoreCommands.h"
#include "cli/TemplateCommands.h"
#include "cli/UpdateCommand.h"
#include "directories/InnCheck.h"
#include "framework/RecordMessages.h"
#include "output/mail/PasswordKeyring.h"
#include "shell/DataFolder.h"
#include "shell/DataSource.h"
#include "shell/ListFormatFile.h"
#include "shell/MakerServers.h"
#include "shell/ProgramVersion.h"
#include "shell/WorkingDate.h"
#include "store/Session.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// The full usage is printed both for unknown commands and for a --data or --server option that has
// no value.
constexpr auto kUsage =
    "использование: kovrida-cli [--data ПАПКА] [--server URL] КОМАНДА ...\n"
    "  migrate (с --data ПАПКА и --server URL: перенос папки данных в пустую базу сервера)\n"
    "  init | add ТАБЛИЦА ПОЛЕ=ЗНАЧЕНИЕ ... | list ТАБЛИЦА [--key КЛЮЧ] [--json] | count ТАБЛИЦА\n"
    "  setup list | setup current N | import-bik ФАЙЛ\n"
    "  clients-report card N|all|faulty [--tab T] [--kind K] [--duplicates] [--tax-date ДД.ММ.ГГГГ] --out ФАЙЛ\n"
    "  check-inn N [--date ДД.ММ.ГГГГ] | check-update [--download ФАЙЛ]\n"
    "  check inn|kpp|account|corr|uin ... | words СУММА | format СУММА КОД | expand ТЕКСТ СУММА\n"
    "  report-sample --pages N --out ФАЙЛ\n"
    "  export-cb --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --out ФАЙЛ [--marker N] [--format-version 1.02|1.03] [--strict]\n"
    "  import-statement ФАЙЛ\n"
    "  orders --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ [--tab 1..6] [--search ТЕКСТ] [--counterparty N] [--project N] [--json]\n"
    "  orders --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --total all|posted|unposted|statement|counterparty N|project N\n"
    "  print --order N [--year ГГГГ] | --id НОМЕР | --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --out ФАЙЛ [--strict] [--qr]\n"
    "  qr --order N [--year ГГГГ] | qr-read ФАЙЛ | qr-read --text ТЕКСТ\n"
    "  fill-template --order N [--year ГГГГ] --out ФАЙЛ [--writer]\n"
    "  clients export|template ФАЙЛ | clients import ФАЙЛ [--duplicates skip|add]     (.ods .xls .xlsx)\n"
    "  register date|statement|counterparty --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --out ФАЙЛ [--counterparty N]\n"
    "           [--enterprise N] [--project N] [--bookmarks all|marked|unmarked]";

using namespace kovrida;
using Args = QStringList;
using Stream = QTextStream;

using Matcher = bool (*)(const QString &name);
// A command that needs no data.
using PlainRun = int (*)(const Args &args, Stream &out, Stream &err);
// A command on the data of a session.
using SessionRun = int (*)(const Args &args, Session &session, RecordMessages &messages, Stream &out, Stream &err);

// Pairs a name test with the function that runs the command. The tables below are searched in
// order, and the first entry whose test accepts the name wins.
template <typename Run>
struct Command {
    Matcher named;
    Run run;
};

// The words handled by runPaymentsCommand, which needs no session.
bool isPaymentsCommand(const QString &name)
{
    return name == QStringLiteral("check") || name == QStringLiteral("words") || name == QStringLiteral("format") ||
           name == QStringLiteral("expand");
}

// Commands in this table run before any data folder is checked or any session is built.
const Command<PlainRun> kPlainCommands[] = {
    {isPaymentsCommand, runPaymentsCommand},
    {[](const QString &name) { return name == QStringLiteral("check-update"); },
     [](const Args &args, Stream &out, Stream &err) {
         // Server preferences and the program's version date are read only when check-update
         // actually runs.
         return runUpdateCommand(args, MakerServers::fromPreferences(QSettings()), programVersionDate(), out, err);
     }},
    {isReportCommand, runReportCommand},
    {isQrReadCommand, runQrReadCommand},
};

// Each lambda adapts the shared SessionRun signature to its runner, dropping RecordMessages where
// the runner does not take it; runStoreCommand alone fits the signature as it is.
const Command<SessionRun> kSessionCommands[] = {
    {[](const QString &name) { return name == QStringLiteral("setup"); },
     [](const Args &a, Session &s, RecordMessages &, Stream &o, Stream &e) { return runSetupCommand(a, s, o, e); }},
    {[](const QString &name) { return name == QStringLiteral("import-bik") || name == QStringLiteral("clients-report"); },
     [](const Args &a, Session &s, RecordMessages &, Stream &o, Stream &e) {
         // import-bik and clients-report share runDirectoriesCommand, which gets the INN relay
         // from the preferences just as check-inn does.
         return runDirectoriesCommand(a, s, InnRelay::fromPreferences(QSettings()), o, e);
     }},
    {[](const QString &name) { return name == QStringLiteral("check-inn"); },
     [](const Args &a, Session &s, RecordMessages &, Stream &o, Stream &e) {
         return runInnCheckCommand(a, s, InnRelay::fromPreferences(QSettings()), o, e);
     }},
    {isClientBankCommand,
     [](const Args &a, Session &s, RecordMessages &, Stream &o, Stream &e) { return runClientBankCommand(a, s, o, e); }},
    {isOrderListCommand,
     [](const Args &a, Session &s, RecordMessages &, Stream &o, Stream &e) { return runOrderListCommand(a, s, o, e); }},
    {isPrintCommand,
     [](const Args &a, Session &s, RecordMessages &, Stream &o, Stream &e) { return runPrintCommand(a, s, workingDate(), o, e); }},
    {isRegisterCommand,
     [](const Args &a, Session &s, RecordMessages &, Stream &o, Stream &e) { return runRegisterCommand(a, s, o, e); }},
    {isStatementCommand,
     [](const Args &a, Session &s, RecordMessages &, Stream &o, Stream &e) { return runStatementCommand(a, s, o, e); }},
    {isQrCommand,
     [](const Args &a, Session &s, RecordMessages &, Stream &o, Stream &e) { return runQrCommand(a, s, workingDate(), o, e); }},
    {isSpreadsheetCommand,
     [](const Args &a, Session &s, RecordMessages &, Stream &o, Stream &e) { return runSpreadsheetCommand(a, s, o, e); }},
    {isTemplateCommand,
     [](const Args &a, Session &s, RecordMessages &, Stream &o, Stream &e) {
         // The order template is looked for in the executable's own folder.
         return runTemplateCommand(a, s, workingDate(), QCoreApplication::applicationDirPath(), o, e);
     }},
    {isStoreCommand, runStoreCommand},
};

// A linear search over a fixed array; it gives nullptr when no entry accepts the name.
template <typename Run, std::size_t N>
const Command<Run> *commandNamed(const Command<Run> (&commands)[N], const QString &name)
{
    for (const Command<Run> &command : commands)
        if (command.named(name))
            return &command;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    // Reports measure and draw text, which takes the fonts of a graphical application; the command
    // line needs no screen for it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QT_QPA_PLATFORM has to be set before this object is built, and the application has to exist
    // before fonts or QSettings are used.
    QGuiApplication app(argc, argv);
    // These names decide where QSettings finds the preferences that several commands read.
    QCoreApplication::setOrganizationName(QStringLiteral("Veltrano"));
    QCoreApplication::setApplicationName(QStringLiteral("Kovrida"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // A fatal record-handling message ends the command here, with what was written flushed.
    kovrida::setProgramHalt([&err] {
        err.flush();
        std::fflush(nullptr);
        // _Exit skips destructors and atexit handlers, so both the Qt stream and the C streams are
        // flushed by hand first.
        std::_Exit(kovrida::kFatalExitCode);
    });

    // mid(1) drops the program path. Leading --data and --server pairs are consumed in any order
    // and any number, and the last value of each wins.
    QStringList args = app.arguments().mid(1);
    std::optional<QString> dataFolder;
    QString server;
    while (args.value(0) == QStringLiteral("--data") || args.value(0) == QStringLiteral("--server")) {
        // An option with no value after it is a usage error.
        if (args.size() < 2) {
            err << kUsage << Qt::endl;
            return kovrida::kExitBadUsage;
        }
        if (args.at(0) == QStringLiteral("--data"))
            dataFolder = args.at(1);
        else
            server = args.at(1);
        args = args.mid(2);
    }
    const QString command = args.value(0);
    // A plain command ignores any --data or --server read above.
    if (const auto *plain = commandNamed(kPlainCommands, command))
        return plain->run(args, out, err);
    // migrate is in neither table; it is handled on its own below and builds no Session.
    const bool migrate = command == QStringLiteral("migrate");
    const auto *withData = commandNamed(kSessionCommands, command);
    if (!migrate && !withData) {
        err << kUsage << Qt::endl;
        return kovrida::kExitBadUsage;
    }

    // Record messages, including those of the store handlers, are shown on err through the console
    // message box.
    kovrida::ConsoleMessageBox box(err);
    kovrida::RecordMessages messages(box);
    const kovrida::DataFolder folder(dataFolder);
    // On a server the data folder holds none of the tables; a migration needs it named and there.
    if ((migrate || server.isEmpty()) && command != QStringLiteral("init") && !QDir(folder.path()).exists()) {
        // init is exempt from this check because it creates the folder itself.
        err << "Нет папки данных " << folder.path() << Qt::endl;
        return kovrida::kExitBadUsage;
    }
    // A server's password not in its URL comes from the desktop keyring, where the program's window keeps it.
    const kovrida::StorePaths paths{folder.path(), kovrida::listFormatFile(std::nullopt, box), server,
                                    kovrida::keptServerPassword(kovrida::desktopKeyring().get(), server)};
    // migrate receives the paths without a Session, plus whether --data was given explicitly.
    if (migrate)
        return kovrida::runMigrateCommand(args, paths, dataFolder.has_value(), messages, out, err);
    // The session is built only after the folder check, and its store handlers report through
    // messages.
    kovrida::Session session(paths, messages.storeHandlers());
    return withData->run(args, session, messages, out, err);
}
