#include "cli/DirectoriesCommands.h"

#include "cli/CommandOptions.h"
#include "cli/ConsoleMessageBox.h"
#include "cli/ExitCode.h"
#include "directories/BikDirectory.h"
#include "directories/CounterpartyReports.h"
#include "directories/bik/BikImport.h"
#include "output/report/ReportExport.h"
#include "payments/exchange/OrderLookups.h"
#include "shell/WorkingDate.h"
#include "framework/ScriptedMessageBox.h"
#include "output/TemporaryFolder.h"

#include <QDir>
#include <QTextStream>

#include <optional>
#include <variant>

namespace kovrida {

namespace {

int usage(QTextStream &err)
{
    err << QStringLiteral(u"Использование:\n"
                          u"  import-bik ФАЙЛ   загрузить справочник БИК (bank.kvd или ED807 Банка России, xml или zip)\n"
                          u"  clients-report card N|all|faulty [--tab T] [--kind K] [--duplicates] [--tax-date ДД.ММ.ГГГГ] --out ФАЙЛ\n"
                          u"                    карточка контрагента N, реестр контрагентов или реестр ошибок в реквизитах\n"
                          u"                    (с --tax-date — с проверкой контрагентов на сайте ФНС России на эту дату)\n"
                          u"                    (T: 1 все, 2 вида K, 3 предприятия, 4 рабочий список, 5 черный список, 6 все записи)\n");
    return kExitBadUsage;
}

// Everything but the success message (the summary says it) goes to `err`.
void printMessages(const ScriptedMessageBox &box, QTextStream &err)
{
    for (const MessageBoxRequest &request : box.shown()) {
        if (request.icon != MessageIcon::Information)
            err << plainText(request.text) << u'\n';
    }
}

void printSummary(const QString &path, const BikImportResult &result, QTextStream &out)
{
    const QString source = result.source == BikFileKind::Ed807 ? QStringLiteral(u"справочник БИК Банка России (ED807)")
                                                               : QStringLiteral(u"справочник БИК и КБК (bank.kvd)");
    out << QStringLiteral(u"Файл %1: %2\n").arg(QDir::toNativeSeparators(path), source);
    out << QStringLiteral(u"Версия справочника: %1\n").arg(formatDate(result.version));
    if (result.banks == BikImportOutcome::Committed) {
        out << QStringLiteral(u"Банков записано: %1 (исключенных из справочника: %2), городов: %3\n")
                   .arg(result.banksWritten)
                   .arg(result.excludedBanks)
                   .arg(result.towns);
    } else if (result.banks != BikImportOutcome::NotRun) {
        out << QStringLiteral(u"Справочник БИК оставлен без изменений\n");
    }
    out << QStringLiteral(u"Записей в справочнике БИК: было %1, стало %2\n").arg(result.banksBefore).arg(result.banksAfter);
    if (result.codes == BikImportOutcome::Committed)
        out << QStringLiteral(u"Кодов КБК: %1, групп: %2\n").arg(result.codesWritten).arg(result.groups);
    else if (result.codes != BikImportOutcome::NotRun)
        out << QStringLiteral(u"Справочник КБК оставлен без изменений\n");
}

int importBik(const QString &path, Session &session, QTextStream &out, QTextStream &err)
{
    ScriptedMessageBox box;
    const BikImportResult result = importBikFile(session, box, path, BikCountry::Russia, temporaryFolder(std::nullopt));
    printMessages(box, err);
    if (result.badFile)
        return kExitBadUsage;
    printSummary(path, result, out);
    return result.incomplete() ? kExitDataError : kExitOk;
}

// The options of clients-report after its kind: the selection, the duplicate INN check, the date the
// tax service is asked about, the file.
struct ClientsReportOptions {
    CounterpartySelection selection{6, 0};
    bool duplicates = false;
    std::optional<DayNumber> taxDate;
    QString out;
};

std::optional<ClientsReportOptions> clientsReportOptions(const QStringList &args)
{
    ClientsReportOptions options;
    for (int i = 0; i < args.size(); ++i) {
        const QString &name = args[i];
        if (name == u"--duplicates") {
            options.duplicates = true;
            continue;
        }
        if (i + 1 >= args.size())
            return std::nullopt;
        const QString &value = args[++i];
        bool number = true;
        if (name == u"--out")
            options.out = value;
        else if (name == u"--tab")
            options.selection.tab = value.toInt(&number);
        else if (name == u"--kind")
            options.selection.kind = value.toLongLong(&number);
        else if (name == u"--tax-date")
            number = (options.taxDate = dateOption(value)).has_value();
        else
            return std::nullopt;
        if (!number)
            return std::nullopt;
    }
    if (options.out.isEmpty())
        return std::nullopt;
    return options;
}

// The report the words after "clients-report" ask for; the exit code when it cannot be made.
std::variant<Report, int> clientsReport(const QStringList &args, Session &session, const InnRelay &relay, QTextStream &out,
                                        QTextStream &err)
{
    const QString kind = args.value(1);
    const bool card = kind == u"card";
    const auto options = clientsReportOptions(args.mid(card ? 3 : 2));
    bool numbered = !card;
    const std::int64_t number = card ? args.value(2).toLongLong(&numbered) : 0;
    if (!options || !numbered || (!card && kind != u"all" && kind != u"faulty") || (options->taxDate && kind != u"faulty"))
        return usage(err);
    if (card) {
        OrderLookups lookups(session);
        const Record *counterparty = lookups.counterparty(number);
        if (!counterparty) {
            err << QStringLiteral(u"Нет контрагента с номером %1\n").arg(number);
            return kExitDataError;
        }
        return counterpartyCardReport(*counterparty);
    }
    const auto counterparties = selectedCounterparties(session, options->selection);
    if (!counterparties) {
        err << QStringLiteral(u"Нет доступа к списку контрагентов\n");
        return kExitDataError;
    }
    if (kind == u"all")
        return counterpartyRegisterReport(*counterparties);
    const BikDirectory banks(session);
    std::optional<TaxServiceQuestion> taxService;
    if (options->taxDate)
        taxService = TaxServiceQuestion{relay, *options->taxDate};
    FaultyRequisitesCheck check(banks, options->duplicates, taxService);
    const std::vector<FaultyCounterparty> faulty = faultyCounterparties(*counterparties, check);
    if (faulty.empty())
        out << plainText(noFaultsMessage(!banks.isEmpty())) << u'\n';
    return faultyRequisitesReport(faulty, options->taxDate.value_or(workingDate()), options->taxDate.has_value());
}

int clientsReportCommand(const QStringList &args, Session &session, const InnRelay &relay, QTextStream &out, QTextStream &err)
{
    auto made = clientsReport(args, session, relay, out, err);
    if (const int *code = std::get_if<int>(&made))
        return *code;
    const QString file = clientsReportOptions(args.mid(args.value(1) == u"card" ? 3 : 2))->out;
    const ExportedReport exported = exportReport(std::get<Report>(made), PageFilter{}, file);
    if (exported.failure) {
        err << exported.failure->message << Qt::endl;
        return kExitWriteFailed;
    }
    return kExitOk;
}

} // namespace

int runDirectoriesCommand(const QStringList &args, Session &session, const InnRelay &relay, QTextStream &out, QTextStream &err)
{
    if (args.size() == 2 && args[0] == u"import-bik")
        return importBik(args[1], session, out, err);
    if (args.value(0) == u"clients-report")
        return clientsReportCommand(args, session, relay, out, err);
    return usage(err);
}

} // namespace kovrida
