/*
 * Runs fill-template. readOptions turns the option words into TemplateOptions, and the order's id
 * is looked up by year and number. fillOrderTemplate then fills the order template found in the
 * program folder and writes the result to the target file, whose path is made absolute first. The
 * year defaults to the year of today. A failure of the template itself counts as bad usage and any
 * other failure as a failed write; on success the written document goes to out.
 */
#include "cli/TemplateCommands.h"

#include "cli/CommandOptions.h"
#include "cli/ExitCode.h"
#include "output/TemporaryFolder.h"
#include "payments/office/OrderTemplateFill.h"
#include "payments/print/OrderPrintRun.h"

#include <QDate>
#include <QFileInfo>
#include <QTextStream>

#include <limits>
#include <optional>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kCommand = u"fill-template"_s;
// Upper bound for --year, so an accepted year lies in 1..9999.
constexpr int kLastYear = 9999;

struct TemplateOptions {
    // 0 means no --order was given; readOptions rejects that, and any given order must be at least
    // 1.
    int number = 0;
    std::optional<int> year;
    QString fileName;
    OfficeSuite suite = OfficeSuite::WordProcessor;
};

int usage(QTextStream &err)
{
    err << u"Использование: fill-template --order N [--year ГГГГ] --out ФАЙЛ [--writer]\n"_s;
    return kExitBadUsage;
}

std::optional<TemplateOptions> readOptions(const QStringList &args)
{
    TemplateOptions options;
    // The loop starts at 1 to skip the command word. Every option except --writer takes the next
    // word as its value.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &option = args[i];
        if (option == u"--writer") {
            options.suite = OfficeSuite::Writer;
            continue;
        }
        // ++i moves onto the value; if that runs past the end, the option had no value and the
        // words are rejected.
        const QString value = args.value(++i);
        if (i >= args.size())
            return std::nullopt;
        if (option == u"--order") {
            const auto number = numberOption(value, 1, std::numeric_limits<int>::max());
            if (!number)
                return std::nullopt;
            options.number = static_cast<int>(*number);
        } else if (option == u"--year") {
            const auto year = numberOption(value, 1, kLastYear);
            if (!year)
                return std::nullopt;
            options.year = static_cast<int>(*year);
        } else if (option == u"--out") {
            options.fileName = value;
        } else {
            return std::nullopt;
        }
    }
    // --order and --out are both required; --year and --writer are optional.
    if (options.number == 0 || options.fileName.isEmpty())
        return std::nullopt;
    return options;
}

} // namespace

bool isTemplateCommand(const QString &name)
{
    return name == kCommand;
}

int runTemplateCommand(const QStringList &args, Session &session, DayNumber today, const QString &programFolder,
                       QTextStream &out, QTextStream &err)
{
    const auto options = args.value(0) == kCommand ? readOptions(args) : std::nullopt;
    if (!options)
        return usage(err);
    // E.g. with no --year and today in year Y, fill-template --order 7 looks up order 7 of year Y.
    const int year = options->year.value_or(dateFromDayNumber(today).year());
    const auto id = orderIdOfNumber(session, year, options->number);
    if (!id) {
        err << u"Платежное поручение № "_s << options->number << u" за "_s << year << u" год не найдено\n"_s;
        return kExitBadUsage;
    }
    OrderTemplateRequest request;
    request.orderId = *id;
    request.suite = options->suite;
    request.templatePath = orderTemplatePath(programFolder);
    request.temporaryFolder = temporaryFolder(std::nullopt);
    request.target = QFileInfo(options->fileName).absoluteFilePath();
    request.moment = {today, QTime::currentTime(), QLocale()};
    const OrderTemplateResult result = fillOrderTemplate(session, request);
    if (result.failure) {
        err << messageOnOneLine(result.failure->message) << u'\n';
        // A Template failure exits as bad usage; failures of every other kind exit
        // kExitWriteFailed.
        return result.failure->kind == OrderTemplateFailure::Kind::Template ? kExitBadUsage : kExitWriteFailed;
    }
    out << result.document << u'\n';
    return kExitOk;
}

} // namespace kovrida
