#include "cli/ClientBankCommands.h"

#include "cli/CommandOptions.h"
#include "cli/ExitCode.h"
#include "directories/BikDirectory.h"
#include "directories/KbkDirectory.h"
#include "framework/MarkerPalette.h"
#include "payments/PlatPrintCheck.h"
#include "payments/VariantTaxes.h"
#include "payments/exchange/ClientBankExport.h"
#include "payments/exchange/ClientBankSettings.h"
#include "payments/exchange/ExportSearch.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Session.h"

#include <QTextStream>

#include <optional>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kCommand = u"export-cb"_s;

struct ExportOptions {
    Period period;
    QString fileName;
    std::optional<int> marker;
    std::optional<ExchangeFormat> format; // --format-version: over the settings for every account
    bool strict = false;
};

int usage(QTextStream &err)
{
    err << u"Использование:\n"
           u"  export-cb --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --out ФАЙЛ [--marker N] [--format-version 1.02|1.03] [--strict]\n"_s;
    return kExitBadUsage;
}

std::optional<int> markerOption(const QString &text)
{
    const auto marker = numberOption(text, 0, kMarkerColours);
    return marker ? std::optional<int>(static_cast<int>(*marker)) : std::nullopt;
}

// The options after the command; nullopt (the reason on `err`) when they do not make a command.
std::optional<ExportOptions> readOptions(const QStringList &args, QTextStream &err)
{
    ExportOptions options;
    std::optional<DayNumber> from;
    std::optional<DayNumber> to;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &option = args[i];
        if (option == u"--strict") {
            options.strict = true;
            continue;
        }
        if (i + 1 >= args.size())
            return std::nullopt;
        const QString &value = args[++i];
        if (option == u"--from" || option == u"--to") {
            const auto date = dateOption(value);
            if (!date)
                return refuse(err, u"Неверная дата: "_s + value);
            (option == u"--from" ? from : to) = date;
        } else if (option == u"--out") {
            options.fileName = value;
        } else if (option == u"--marker") {
            if (!(options.marker = markerOption(value)))
                return refuse(err, u"Неверный номер маркера: "_s + value);
        } else if (option == u"--format-version") {
            if (!(options.format = exchangeFormatOf(value)))
                return refuse(err, u"Неверная версия формата (1.02 или 1.03): "_s + value);
        } else {
            return std::nullopt;
        }
    }
    if (!from || !to || options.fileName.isEmpty())
        return std::nullopt;
    if (*from > *to)
        return refuse(err, u"Начало периода позже его конца"_s);
    options.period = {*from, *to};
    return options;
}

// The orders of the search that passed the check, in the order found; the problems of the others on `err`.
struct Found {
    std::vector<std::int64_t> passed;
    int problems = 0;
    StoreError error;
};

Found findOrders(Session &session, const ExportSearch &search, QTextStream &err)
{
    Found found;
    const BikDirectory banks(session);
    const KbkDirectory budgetCodes(session);
    int problemsBefore = 0;
    const auto note = [&](const Record &row, const QString &question) {
        ++found.problems;
        err << u"Платёжка № "_s << row.integer(DRE::COUNT) << u" от "_s
            << formatDate(static_cast<DayNumber>(row.integer(DRE::DATE))) << u": "_s << checkProblemText(question) << u'\n';
        return true; // go on, so that every problem of the order is told
    };
    found.error = findExportOrders(session, search, {banks, budgetCodes, note}, [&](const Record &row) {
        if (found.problems == problemsBefore)
            found.passed.push_back(row.integer(DRE::NUMBER));
        problemsBefore = found.problems;
        return true;
    });
    return found;
}

int exportOrders(const ExportOptions &options, Session &session, QTextStream &out, QTextStream &err,
                 const std::function<QDateTime()> &now)
{
    const ClientBankSettings settings = readClientBankSettings(session.paths().dataFolder);
    const PurposeTaxes taxes = currentPurposeTaxes(session);
    const Found found = findOrders(session, {options.period, settings.checkRequisites, taxes}, err);
    if (found.error) {
        err << found.error.text() << u'\n';
        return kExitDataError;
    }
    if (options.strict && found.problems > 0) {
        err << u"Файл не записан: найдено ошибок в реквизитах: "_s << found.problems << u'\n';
        return kExitCheckFailed;
    }
    const QDateTime clock = now();
    const ExchangeFormats formats = options.format ? ExchangeFormats {*options.format, {}} : settings.formats;
    ClientBankExport request {options.period, dayNumberFromDate(clock.date()), clock.time(), taxes, options.marker, formats};
    if (!options.marker && settings.markExported)
        request.marker = settings.marker;
    const ExportOutcome outcome = exportToClientBank(session, options.fileName, found.passed, request);
    if (outcome.failure != ExportFailure::None) {
        err << exportFailureMessage(outcome).trimmed() << u'\n';
        return outcome.failure == ExportFailure::StoreFailed ? kExitDataError : kExitWriteFailed;
    }
    out << exportDoneMessage(outcome.written).trimmed() << u'\n';
    return kExitOk;
}

} // namespace

bool isClientBankCommand(const QString &name)
{
    return name == kCommand;
}

int runClientBankCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err,
                         const std::function<QDateTime()> &now)
{
    if (args.value(0) != kCommand)
        return usage(err);
    const auto options = readOptions(args, err);
    if (!options)
        return usage(err);
    return exportOrders(*options, session, out, err, now);
}

} // namespace kovrida
