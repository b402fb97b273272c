#include "cli/InnCheckCommand.h"

#include "cli/CommandOptions.h"
#include "cli/ConsoleMessageBox.h"
#include "cli/ExitCode.h"
#include "directories/InnCheck.h"
#include "payments/exchange/OrderLookups.h"

#include <QDate>
#include <QTextStream>

#include <limits>

namespace kovrida {

namespace {

int usage(QTextStream &err)
{
    err << QStringLiteral(u"Использование: check-inn N [--date ДД.ММ.ГГГГ]   проверка контрагента N в ФНС России\n");
    return kExitBadUsage;
}

} // namespace

int runInnCheckCommand(const QStringList &args, Session &session, const InnRelay &relay, QTextStream &out, QTextStream &err)
{
    const auto number = numberOption(args.value(1), 1, std::numeric_limits<std::int64_t>::max());
    if (!number || (args.size() != 2 && args.size() != 4) || (args.size() == 4 && args.at(2) != u"--date"))
        return usage(err);
    DayNumber date = dayNumberFromDate(QDate::currentDate());
    if (args.size() == 4) {
        const auto given = dateOption(args.at(3));
        if (!given)
            return usage(err);
        date = *given;
    }
    OrderLookups lookups(session);
    const Record *counterparty = lookups.counterparty(*number);
    if (!counterparty) {
        err << QStringLiteral(u"Нет контрагента с номером %1\n").arg(*number);
        return kExitBadUsage;
    }
    const InnCheckResult result = checkInn(InnCheckRequest::ofCounterparty(*counterparty, date), relay);
    switch (result.outcome) {
    case InnCheckOutcome::Status: out << QStringLiteral(u"Статус в ФНС России: %1\n").arg(result.status); break;
    case InnCheckOutcome::NoAnswer:
    case InnCheckOutcome::NoStatus:
        err << plainText(result.text) << u'\n';
        if (!result.reason.isEmpty())
            err << result.reason << u'\n';
        return kExitDataError;
    case InnCheckOutcome::FaultyRequisites: break;
    }
    out << plainText(result.text) << u'\n';
    return result.active() ? kExitOk : kExitCheckFailed;
}

} // namespace kovrida
