#include "cli/RegisterCommands.h"

#include "cli/CommandOptions.h"
#include "cli/ExitCode.h"
#include "output/report/ReportExport.h"
#include "payments/register/RegisterReport.h"
#include "payments/register/RegisterSelection.h"
#include "store/Dates.h"

#include <QMap>
#include <QTextStream>

#include <limits>
#include <optional>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kCommand = u"register"_s;

const QMap<QString, RegisterKind> kKinds{
    {u"date"_s, RegisterKind::ByDate},
    {u"statement"_s, RegisterKind::ByStatement},
    {u"counterparty"_s, RegisterKind::ByCounterparty},
};

const QMap<QString, BookmarkFilter> kBookmarks{
    {u"all"_s, BookmarkFilter::All},
    {u"marked"_s, BookmarkFilter::Marked},
    {u"unmarked"_s, BookmarkFilter::Unmarked},
};

struct RegisterOptions {
    RegisterRequest request;
    QString fileName;
};

int usage(QTextStream &err)
{
    err << u"Использование:\n"
           u"  register date|statement|counterparty --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --out ФАЙЛ\n"
           u"           [--counterparty N] [--enterprise N] [--project N] [--bookmarks all|marked|unmarked]\n"_s;
    return kExitBadUsage;
}

// Reads the value of one option into `options`; the reason when it does not read.
std::optional<QString> readOption(const QString &option, const QString &value, RegisterOptions &options)
{
    RegisterRequest &request = options.request;
    if (option == u"--from" || option == u"--to") {
        const auto date = dateOption(value);
        if (!date)
            return u"Неверная дата: "_s + value;
        (option == u"--from" ? request.period.start : request.period.end) = *date;
    } else if (option == u"--out") {
        options.fileName = value;
    } else if (option == u"--bookmarks") {
        if (!kBookmarks.contains(value))
            return u"Неверный отбор по отметке: "_s + value;
        request.bookmarks = kBookmarks.value(value);
    } else if (const auto number = numberOption(value, 1, std::numeric_limits<std::int64_t>::max()); option == u"--counterparty" && number) {
        request.counterparty = *number;
    } else if (option == u"--enterprise" && number) {
        request.enterprise = number;
    } else if (option == u"--project" && number) {
        request.project = number;
    } else {
        return u"Неверный параметр: "_s + option + u' ' + value;
    }
    return std::nullopt;
}

// The options after the command; nullopt (the reason on `err`) when they do not make a command.
std::optional<RegisterOptions> readOptions(const QStringList &args, QTextStream &err)
{
    if (!kKinds.contains(args.value(1)) || args.size() % 2 != 0)
        return std::nullopt;
    RegisterOptions options;
    options.request.kind = kKinds.value(args.value(1));
    for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
        if (const auto reason = readOption(args.at(i), args.at(i + 1), options))
            return refuse(err, *reason);
    }
    const RegisterRequest &request = options.request;
    if (request.period.start == kNoDate || request.period.end == kNoDate || options.fileName.isEmpty())
        return std::nullopt;
    if (request.period.start > request.period.end)
        return refuse(err, u"Начало периода позже его конца"_s);
    const bool byCounterparty = request.kind == RegisterKind::ByCounterparty;
    if (byCounterparty != (request.counterparty != 0))
        return refuse(err, u"Номер контрагента (--counterparty) задается только для реестра по клиенту, и для него обязателен"_s);
    if (byCounterparty && (request.enterprise || request.project))
        return refuse(err, u"Реестр по клиенту не отбирается по предприятию и проекту"_s);
    return options;
}

int writeRegister(const RegisterOptions &options, Session &session, QTextStream &out, QTextStream &err)
{
    RegisterSelection selection(session, options.request);
    if (options.request.kind == RegisterKind::ByCounterparty && !selection.payee()) {
        err << u"Нет контрагента с номером "_s << options.request.counterparty << u'\n';
        return kExitBadUsage;
    }
    selection.finish();
    if (selection.error()) {
        err << selection.error().text() << u'\n';
        return kExitDataError;
    }
    const ExportedReport exported = exportReport(registerReport(selection.contents()), PageFilter{}, options.fileName);
    if (exported.failure) {
        err << exported.failure->message << u'\n';
        return kExitWriteFailed;
    }
    for (const QString &file : exported.files)
        out << file << u'\n';
    out << u"Документов в реестре: "_s << selection.lines().size() << u", всего: "_s
        << QString::fromStdString(selection.total().toString()) << u'\n';
    return kExitOk;
}

} // namespace

bool isRegisterCommand(const QString &name)
{
    return name == kCommand;
}

int runRegisterCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err)
{
    const auto options = readOptions(args, err);
    if (!options)
        return usage(err);
    return writeRegister(*options, session, out, err);
}

} // namespace kovrida
