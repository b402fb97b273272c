#include "cli/PrintCommands.h"

#include "cli/CommandOptions.h"
#include "cli/ExitCode.h"
#include "directories/BikDirectory.h"
#include "directories/KbkDirectory.h"
#include "output/report/ReportExport.h"
#include "payments/PlatPrintCheck.h"
#include "payments/print/OrderPrintRun.h"
#include "store/Session.h"

#include <QDate>
#include <QTextStream>

#include <optional>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kCommand = u"print"_s;

struct PrintOptions {
    std::optional<int> number;
    std::optional<int> year;
    std::optional<std::int64_t> id;
    std::optional<DayNumber> from;
    std::optional<DayNumber> to;
    QString fileName;
    bool strict = false;
    bool paymentQr = false;
};

int usage(QTextStream &err)
{
    err << u"Использование:\n"
           u"  print --order N [--year ГГГГ] --out ФАЙЛ [--strict] [--qr]\n"
           u"  print --id НОМЕР --out ФАЙЛ [--strict] [--qr]\n"
           u"  print --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --out ФАЙЛ [--strict] [--qr]\n"_s;
    return kExitBadUsage;
}

template <typename Number>
bool readNumber(const QString &text, std::optional<Number> &into)
{
    bool isNumber = false;
    const qlonglong value = text.toLongLong(&isNumber);
    if (!isNumber || value <= 0)
        return false;
    into = static_cast<Number>(value);
    return true;
}

bool readDate(const QString &text, std::optional<DayNumber> &into)
{
    into = dateOption(text);
    return into.has_value();
}

// The options after the command; nullopt when they make no command.
std::optional<PrintOptions> readOptions(const QStringList &args)
{
    PrintOptions options;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &option = args[i];
        if (option == u"--strict" || option == u"--qr") {
            (option == u"--qr" ? options.paymentQr : options.strict) = true;
            continue;
        }
        const QString value = args.value(++i);
        bool read = i < args.size();
        if (option == u"--order")
            read = read && readNumber(value, options.number);
        else if (option == u"--year")
            read = read && readNumber(value, options.year);
        else if (option == u"--id")
            read = read && readNumber(value, options.id);
        else if (option == u"--from")
            read = read && readDate(value, options.from);
        else if (option == u"--to")
            read = read && readDate(value, options.to);
        else if (option == u"--out")
            options.fileName = value;
        else
            read = false;
        if (!read)
            return std::nullopt;
    }
    const bool byNumber = options.number.has_value();
    const bool byPeriod = options.from && options.to && *options.from <= *options.to;
    const int ways = int(byNumber) + int(options.id.has_value()) + int(options.from || options.to);
    if (ways != 1 || options.fileName.isEmpty() || (options.year && !byNumber) || ((options.from || options.to) && !byPeriod))
        return std::nullopt;
    return options;
}

// The selection the options name; nullopt (the reason on `err`) for an order that does not exist.
std::optional<OrderPrintSelection> selectionOf(const PrintOptions &options, Session &session, DayNumber today,
                                               QTextStream &err)
{
    if (options.from)
        return OrderPrintSelection{0, Period{*options.from, *options.to}};
    if (options.id)
        return OrderPrintSelection{*options.id, std::nullopt};
    const int year = options.year.value_or(dateFromDayNumber(today).year());
    if (const auto id = orderIdOfNumber(session, year, *options.number))
        return OrderPrintSelection{*id, std::nullopt};
    err << u"Платежное поручение № "_s << *options.number << u" за "_s << year << u" год не найдено\n"_s;
    return std::nullopt;
}

// Every problem of the orders met on `err`; how many there were.
int tellProblems(const std::vector<PrintedOrder> &orders, QTextStream &err)
{
    int problems = 0;
    for (const PrintedOrder &order : orders) {
        QStringList told;
        for (const QString &question : order.questions)
            told << checkProblemText(question);
        if (!order.unfit.isEmpty())
            told << order.unfit.trimmed();
        for (const QString &problem : told)
            err << u"Платёжка № "_s << order.number << u" от "_s << formatDate(order.date) << u": "_s << problem << u'\n';
        problems += static_cast<int>(told.size());
    }
    return problems;
}

int printOrders(const PrintOptions &options, Session &session, DayNumber today, QTextStream &out, QTextStream &err)
{
    const auto selection = selectionOf(options, session, today, err);
    if (!selection)
        return kExitBadUsage;
    const BikDirectory banks(session);
    const KbkDirectory budgetCodes(session);
    const OrderPrint print = buildOrderPrint(session, *selection, OrderPrintLook{.paymentQr = options.paymentQr},
                                             {banks, budgetCodes, [](const PrintedOrder &, const QString &) { return true; }});
    if (print.error) {
        err << print.error.text() << u'\n';
        return kExitDataError;
    }
    if (print.orders.empty()) {
        err << (options.from ? u"За период нет платежных поручений\n"_s
                             : u"Платежное поручение с номером записи "_s + QString::number(*options.id) + u" не найдено\n"_s);
        return kExitBadUsage;
    }
    const int problems = tellProblems(print.orders, err);
    if (options.strict && problems > 0) {
        err << u"Файл не записан: найдено ошибок: "_s << problems << u'\n';
        return kExitCheckFailed;
    }
    if (print.report.pages.empty()) {
        err << u"Файл не записан: нет ни одного документа для печати\n"_s;
        return kExitCheckFailed;
    }
    const ExportedReport exported = exportReport(print.report, PageFilter{}, options.fileName);
    if (exported.failure) {
        err << exported.failure->message << u'\n';
        return kExitWriteFailed;
    }
    for (const QString &file : exported.files)
        out << file << u'\n';
    return kExitOk;
}

} // namespace

bool isPrintCommand(const QString &name)
{
    return name == kCommand;
}

int runPrintCommand(const QStringList &args, Session &session, DayNumber today, QTextStream &out, QTextStream &err)
{
    if (args.value(0) != kCommand)
        return usage(err);
    const auto options = readOptions(args);
    if (!options)
        return usage(err);
    return printOrders(*options, session, today, out, err);
}

} // namespace kovrida
