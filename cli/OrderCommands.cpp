#include "cli/OrderCommands.h"

#include "cli/CommandOptions.h"
#include "cli/ExitCode.h"
#include "framework/DisplayPicture.h"
#include "payments/OrderList.h"
#include "payments/exchange/OrderLookups.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Session.h"
#include "store/Table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <map>
#include <optional>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

const QString kCommand = u"orders"_s;
constexpr long long kHighestGroup = 65535; // payees and projects are numbered in two bytes

struct OrderListOptions {
    OrderTab tab = OrderTab::Period;
    OrderListQuery query;
    std::optional<OrderTotal> total;
    bool json = false;
};

int usage(QTextStream &err)
{
    err << u"Использование:\n"
           u"  orders --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ [--tab 1..6] [--search ТЕКСТ] [--counterparty N] [--project N] [--json]\n"
           u"  orders --from ДД.ММ.ГГГГ --to ДД.ММ.ГГГГ --total all|posted|unposted|statement|counterparty N|project N\n"_s;
    return kExitBadUsage;
}

const std::map<QString, OrderTotal> &totalNames()
{
    static const std::map<QString, OrderTotal> names{
        {u"all"_s, OrderTotal::All},           {u"posted"_s, OrderTotal::Posted},
        {u"unposted"_s, OrderTotal::Unposted}, {u"statement"_s, OrderTotal::Statement},
        {u"counterparty"_s, OrderTotal::Counterparty}, {u"project"_s, OrderTotal::Project},
    };
    return names;
}

bool totalOfGroup(OrderTotal total)
{
    return total == OrderTotal::Counterparty || total == OrderTotal::Project;
}

// Reads the value of one option into `options`; false (the reason on `err` when it is worth telling)
// when it is not one.
bool readOption(const QString &option, const QStringList &args, qsizetype &i, OrderListOptions &options, QTextStream &err)
{
    const auto value = [&]() -> std::optional<QString> {
        if (i + 1 >= args.size())
            return std::nullopt;
        return args[++i];
    };
    if (option == u"--json") {
        options.json = true;
        return true;
    }
    const auto text = value();
    if (!text)
        return false;
    if (option == u"--from" || option == u"--to") {
        const auto date = dateOption(*text);
        if (!date)
            return refuse(err, u"Неверная дата: "_s + *text), false;
        (option == u"--from" ? options.query.period.start : options.query.period.end) = *date;
    } else if (option == u"--tab") {
        const auto tab = numberOption(*text, 1, kOrderTabs);
        if (!tab)
            return refuse(err, u"Неверный номер вкладки: "_s + *text), false;
        options.tab = static_cast<OrderTab>(*tab - 1);
    } else if (option == u"--search") {
        options.query.searchKey = orderSearchKey(*text);
    } else if (option == u"--counterparty" || option == u"--project") {
        const auto number = numberOption(*text, 0, kHighestGroup);
        if (!number)
            return refuse(err, u"Неверный номер: "_s + *text), false;
        (option == u"--counterparty" ? options.query.counterparty : options.query.project) = *number;
    } else if (option == u"--total") {
        const auto found = totalNames().find(*text);
        if (found == totalNames().end())
            return refuse(err, u"Неизвестный итог: "_s + *text), false;
        options.total = found->second;
        if (totalOfGroup(found->second)) {
            const auto group = value();
            const auto number = group ? numberOption(*group, 0, kHighestGroup) : std::nullopt;
            if (!number)
                return refuse(err, u"Для итога "_s + *text + u" нужен номер"_s), false;
            (found->second == OrderTotal::Counterparty ? options.query.counterparty : options.query.project) = *number;
        }
    } else {
        return false;
    }
    return true;
}

std::optional<OrderListOptions> readOptions(const QStringList &args, QTextStream &err)
{
    OrderListOptions options;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (!readOption(args[i], args, i, options, err))
            return std::nullopt;
    }
    const Period &period = options.query.period;
    const bool needsPeriod = options.total || options.tab != OrderTab::Amount;
    if (needsPeriod && (period.start == kNoDate || period.end == kNoDate))
        return refuse(err, u"Укажите период: --from и --to"_s);
    if (period.start != kNoDate && period.end != kNoDate && period.start > period.end)
        return refuse(err, u"Начало периода позже его конца"_s);
    return options;
}

QString cellsLine(const QStringList &cells)
{
    return cells.join(u'\t');
}

int listOrders(const OrderListOptions &options, Session &session, QTextStream &out, QTextStream &err)
{
    auto lookups = std::make_shared<OrderLookups>(session);
    const std::vector<ListColumn> columns = orderListColumns(lookups);
    std::vector<std::pair<int, DisplayPicture>> shown; // each column's field and picture, read once
    QStringList headings{u"Маркер"_s};
    for (const ListColumn &column : columns) {
        shown.emplace_back(column.field ? column.field->index : -1, DisplayPicture(column.picture));
        headings << column.caption;
    }
    const auto cells = [&](const Record &order) {
        QStringList row{QString::number(order.integer(PLA::COLOR))};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (static_cast<int>(c) != OrderColumn::Marker)
                row << listCellText(columns[c], shown[c].first, shown[c].second, order);
        }
        return row;
    };
    headings.removeAt(1); // the marker's colour cell is the marker number here

    Table plat(session, tableDef("Plat"));
    if (!plat.open()) {
        err << plat.error().text() << u'\n';
        return kExitDataError;
    }
    const OrderTabView view = orderTabView(options.tab, std::make_shared<OrderListQuery>(options.query), lookups);
    QJsonArray rows;
    if (!options.json)
        out << cellsLine(headings) << u'\n';
    const StoreError error = walkKeyRange(plat, plat.key(view.key), view.range, view.filter, [&](const Record &order) {
        const QStringList row = cells(order);
        if (options.json) {
            QJsonObject object{{u"id"_s, static_cast<qint64>(order.integer(PLA::NUMBER))}};
            for (qsizetype c = 0; c < headings.size(); ++c)
                object.insert(headings[c], row[c]);
            rows.append(object);
        } else {
            out << cellsLine(row) << u'\n';
        }
        return true;
    });
    if (error) {
        err << error.text() << u'\n';
        return kExitDataError;
    }
    if (options.json)
        out << QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented));
    return kExitOk;
}

int sumOrders(const OrderListOptions &options, Session &session, QTextStream &out, QTextStream &err)
{
    const std::atomic<bool> never = false;
    const OrderTotal total = *options.total;
    const std::int64_t group = total == OrderTotal::Counterparty ? options.query.counterparty : options.query.project;
    const OrderTotalResult result = orderTotal(session, total, options.query.period, group, never);
    if (result.error) {
        err << result.error.text() << u'\n';
        return kExitDataError;
    }
    out << QString::fromStdString(result.sum.toString()) << u'\n';
    return kExitOk;
}

} // namespace

bool isOrderListCommand(const QString &name)
{
    return name == kCommand;
}

int runOrderListCommand(const QStringList &args, Session &session, QTextStream &out, QTextStream &err)
{
    if (args.value(0) != kCommand)
        return usage(err);
    const auto options = readOptions(args, err);
    if (!options)
        return usage(err);
    return options->total ? sumOrders(*options, session, out, err) : listOrders(*options, session, out, err);
}

} // namespace kovrida
