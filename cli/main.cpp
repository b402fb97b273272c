// kovrida-cli: the program's data and rules from the command line.
#include "cli/ClientBankCommands.h"
#include "cli/ConsoleMessageBox.h"
#include "cli/DirectoriesCommands.h"
#include "cli/ExitCode.h"
#include "cli/MigrateCommand.h"
#include "cli/OrderCommands.h"
#include "cli/PaymentsCommands.h"
#include "cli/PrintCommands.h"
#include "cli/RegisterCommands.h"
#include "cli/ReportCommands.h"
#include "cli/SetupCommands.h"
#include "cli/StoreCommands.h"
#include "framework/RecordMessages.h"
#include "shell/DataFolder.h"
#include "shell/ListFormatFile.h"
#include "shell/WorkingDate.h"
#include "store/Session.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr auto kUsage =
    "использование: kovrida-cli [--data ПАПКА] [--server URL] КОМАНДА ...\n"
    "  migrate (с --data ПАПКА и --server URL: перенос папки данных в пустую базу сервера)\n"
    "  init | add ТАБЛИЦА ПОЛЕ=ЗНАЧЕНИЕ ... | list ТАБЛИЦА [--key КЛЮЧ] [--json] | count ТАБЛИЦА\n"
    "  setup list | setup current N | import-bik ФАЙЛ\n"
    "  clients-report card N|all|faulty [--tab T] [--kind K] [--duplicates] --out ФАЙЛ\n"
    "  check inn|kpp|account|corr ... | words СУММА | format СУММА КОД | expand ТЕКСТ СУММА\n"
    "  report-sample --pages N --out ФАЙЛ\n"
    "  export-cb --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --out ФАЙЛ [--marker N] [--strict]\n"
    "  orders --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ [--tab 1..6] [--search ТЕКСТ] [--counterparty N] [--project N] [--json]\n"
    "  orders --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --total all|posted|unposted|statement|counterparty N|project N\n"
    "  print --order N [--year ГГГГ] | --id НОМЕР | --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --out ФАЙЛ [--strict]\n"
    "  register date|statement|counterparty --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --out ФАЙЛ [--counterparty N]\n"
    "           [--enterprise N] [--project N] [--bookmarks all|marked|unmarked]";

bool isPaymentsCommand(const QString &name)
{
    return name == QStringLiteral("check") || name == QStringLiteral("words") || name == QStringLiteral("format") ||
           name == QStringLiteral("expand");
}

} // namespace

int main(int argc, char **argv)
{
    // Reports measure and draw text, which takes the fonts of a graphical application; the command
    // line needs no screen for it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Veltrano"));
    QCoreApplication::setApplicationName(QStringLiteral("Kovrida"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // A fatal record-handling message ends the command here, with what was written flushed.
    kovrida::setProgramHalt([&err] {
        err.flush();
        std::fflush(nullptr);
        std::_Exit(kovrida::kFatalExitCode);
    });

    QStringList args = app.arguments().mid(1);
    std::optional<QString> dataFolder;
    QString server;
    while (args.value(0) == QStringLiteral("--data") || args.value(0) == QStringLiteral("--server")) {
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
    if (isPaymentsCommand(command))
        return kovrida::runPaymentsCommand(args, out, err);
    if (kovrida::isReportCommand(command))
        return kovrida::runReportCommand(args, out, err);
    const bool setup = command == QStringLiteral("setup");
    const bool importBik = command == QStringLiteral("import-bik");
    const bool clientsReport = command == QStringLiteral("clients-report");
    const bool clientBank = kovrida::isClientBankCommand(command);
    const bool orderList = kovrida::isOrderListCommand(command);
    const bool print = kovrida::isPrintCommand(command);
    const bool registers = kovrida::isRegisterCommand(command);
    const bool migrate = command == QStringLiteral("migrate");
    if (!migrate && !setup && !importBik && !clientsReport && !clientBank && !orderList && !print && !registers && !kovrida::isStoreCommand(command)) {
        err << kUsage << Qt::endl;
        return kovrida::kExitBadUsage;
    }

    kovrida::ConsoleMessageBox box(err);
    kovrida::RecordMessages messages(box);
    const kovrida::DataFolder folder(dataFolder);
    // On a server the data folder holds none of the tables; a migration needs it named and there.
    if ((migrate || server.isEmpty()) && command != QStringLiteral("init") && !QDir(folder.path()).exists()) {
        err << "Нет папки данных " << folder.path() << Qt::endl;
        return kovrida::kExitBadUsage;
    }
    const kovrida::StorePaths paths{folder.path(), kovrida::listFormatFile(std::nullopt, box), server};
    if (migrate)
        return kovrida::runMigrateCommand(args, paths, dataFolder.has_value(), messages, out, err);
    kovrida::Session session(paths, messages.storeHandlers());
    if (setup)
        return kovrida::runSetupCommand(args, session, out, err);
    if (importBik || clientsReport)
        return kovrida::runDirectoriesCommand(args, session, out, err);
    if (clientBank)
        return kovrida::runClientBankCommand(args, session, out, err);
    if (orderList)
        return kovrida::runOrderListCommand(args, session, out, err);
    if (print)
        return kovrida::runPrintCommand(args, session, kovrida::workingDate(), out, err);
    if (registers)
        return kovrida::runRegisterCommand(args, session, out, err);
    return kovrida::runStoreCommand(args, session, messages, out, err);
}
