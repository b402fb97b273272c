#include "payments/OrderList.h"

#include "output/DateTexts.h"
#include "payments/exchange/OrderLookups.h"
#include "store/BlankText.h"
#include "store/Dictionary.h"
#include "store/Fields.h"
#include "store/Record.h"
#include "store/Table.h"

#include <functional>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

// Room for the texts an order is searched in, so that joining them seldom grows the string.
constexpr qsizetype kSearchRunLength = 2048;

void appendClipped(QString &run, const QString &text)
{
    run += clipBlanks(text);
}

KeyRange periodRange(const std::shared_ptr<const OrderListQuery> &query)
{
    return {1, [query](Record &values) { values.setInteger(PLA::DATEX, query->period.start); },
            [query](Record &values) { values.setInteger(PLA::DATEX, query->period.end); }};
}

bool inPeriod(const Record &order, const Period &period)
{
    const auto date = order.integer(PLA::DATEX);
    return date >= period.start && date <= period.end;
}

bool posted(const Record &order)
{
    return order.integer(PLA::D_BANK) != kNoDate;
}

// Where a walk of one total starts, where it stops and which of the orders walked it adds.
struct TotalWalk {
    const char *key;
    std::function<void(Record &)> start;
    std::function<bool(const Record &)> beyond;
    std::function<bool(const Record &)> adds;
};

TotalWalk totalWalk(OrderTotal total, const Period &period, std::int64_t group)
{
    const auto fromDate = [period](Record &values) { values.setInteger(PLA::DATEX, period.start); };
    const auto afterPeriod = [period](const Record &order) { return order.integer(PLA::DATEX) > period.end; };
    const auto every = [](const Record &) { return true; };
    switch (total) {
    case OrderTotal::All:
        return {"BY_DATE", fromDate, afterPeriod, every};
    case OrderTotal::Posted:
        return {"BY_DATE", fromDate, afterPeriod, posted};
    case OrderTotal::Unposted:
        return {"BY_BANK",
                [period](Record &values) {
                    values.setInteger(PLA::D_BANK, kNoDate);
                    values.setInteger(PLA::DATEX, period.start);
                },
                [afterPeriod](const Record &order) { return afterPeriod(order) || posted(order); }, every};
    case OrderTotal::Statement:
        return {"BY_BANK", [period](Record &values) { values.setInteger(PLA::D_BANK, period.start); },
                [period](const Record &order) { return order.integer(PLA::D_BANK) > period.end; }, posted};
    case OrderTotal::Counterparty:
        return {"BY_POTREB",
                [period, group](Record &values) {
                    values.setInteger(PLA::POTREB, group);
                    values.setInteger(PLA::DATEX, period.start);
                },
                [afterPeriod, group](const Record &order) { return afterPeriod(order) || order.integer(PLA::POTREB) != group; },
                every};
    case OrderTotal::Project:
        return {"BY_DATE", fromDate, afterPeriod,
                [group](const Record &order) { return order.integer(PLA::VID) == group && posted(order); }};
    }
    return {"BY_DATE", fromDate, afterPeriod, every};
}

} // namespace

QString orderSearchKey(const QString &typed)
{
    return typed.trimmed().toUpper();
}

QStringMatcher orderSearchMatcher(const QString &key)
{
    return QStringMatcher(key, Qt::CaseInsensitive); // the key is in upper case: as in the upper-cased texts
}

bool matchesOrderSearch(const Record &order, OrderLookups &lookups, const QStringMatcher &key)
{
    if (key.pattern().isEmpty())
        return true;
    QString run;
    run.reserve(kSearchRunLength);
    appendClipped(run, order.text(PLA::REMARK_1));
    appendClipped(run, order.text(PLA::DOC_REM));
    if (const Record *payee = lookups.counterparty(order.integer(PLA::POTREB))) {
        appendClipped(run, payee->text(CLI::PAY_1));
        appendClipped(run, payee->text(CLI::INN));
        appendClipped(run, payee->text(CLI::NAME));
    }
    if (const Record *payer = lookups.counterparty(order.integer(PLA::PAY))) {
        appendClipped(run, payer->text(CLI::PAY_1));
        appendClipped(run, payer->text(CLI::INN));
    }
    appendClipped(run, lookups.projectName(order.integer(PLA::VID)));
    return key.indexIn(run) >= 0;
}

std::vector<ListColumn> orderListColumns(const std::shared_ptr<OrderLookups> &lookups)
{
    const auto payee = [lookups](Field field) {
        return [lookups, field](const Record &order) {
            const Record *client = lookups->counterparty(order.integer(PLA::POTREB));
            return client ? client->text(field) : QString();
        };
    };
    const auto payerName = [lookups](const Record &order) {
        const Record *client = lookups->counterparty(order.integer(PLA::PAY));
        return client ? client->text(CLI::PAY_1) : QString();
    };
    const auto project = [lookups](const Record &order) { return lookups->projectName(order.integer(PLA::VID)); };
    const auto weekday = [](const Record &order) { return weekdayText(order.integer(PLA::DATEX), WeekdayText::Short); };
    const auto none = [](const Record &) { return QString(); };
    return {
        {QString(), {}, u"@s1"_s, 18, none},
        {u"№"_s, PLA::NOMER, u"@n04b"_s, 62},
        {u"Дата"_s, PLA::DATEX, u"@d6.b"_s, 82},
        {u"Дн"_s, {}, u"@s2"_s, 30, weekday},
        {u"Выписка"_s, PLA::D_BANK, u"@d6.b"_s, 124},
        {u"Контрагент"_s, {}, u"@s250"_s, 240, payee(CLI::PAY_1)},
        {u"Кратко"_s, {}, u"@s20"_s, 110, payee(CLI::NAME)},
        {u"Сумма"_s, PLA::S1, u"@n17.2b"_s, 120},
        {u"Экз"_s, PLA::KE, u"@n3b"_s, 36},
        {u"Стс"_s, PLA::STATUS, u"@n3b"_s, 36},
        {u"Оч."_s, PLA::QU1, u"@n_2b"_s, 34},
        {u"ИНН"_s, {}, u"@s12"_s, 100, payee(CLI::INN)},
        {u"Банк"_s, {}, u"@s40"_s, 200, payee(CLI::BANK1)},
        {u"Расчетный счет"_s, {}, u"@s20"_s, 170, payee(CLI::COUNT1)},
        {u"Корр.счет"_s, {}, u"@s20"_s, 170, payee(CLI::COUNT2)},
        {u"БИК"_s, {}, u"@s10"_s, 80, payee(CLI::BIK1)},
        {u"Предприятие"_s, {}, u"@s250"_s, 200, payerName},
        {u"Проект"_s, {}, u"@s40"_s, 150, project},
    };
}

OrderTabView orderTabView(OrderTab tab, std::shared_ptr<const OrderListQuery> query, std::shared_ptr<OrderLookups> lookups)
{
    const RecordFilter searched = [query, lookups, key = std::make_shared<QStringMatcher>()](const Record &order) {
        if (key->pattern() != query->searchKey)
            *key = orderSearchMatcher(query->searchKey);
        return matchesOrderSearch(order, *lookups, *key);
    };
    switch (tab) {
    case OrderTab::Period:
        return {"BY_DATE", periodRange(query), searched};
    case OrderTab::Statement:
        return {"BY_BANK", {1, [query](Record &values) { values.setInteger(PLA::D_BANK, query->period.start); },
                            [query](Record &values) { values.setInteger(PLA::D_BANK, query->period.end); }},
                searched};
    case OrderTab::Unposted:
        return {"BY_BANK",
                {2,
                 [query](Record &values) {
                     values.setInteger(PLA::D_BANK, kNoDate);
                     values.setInteger(PLA::DATEX, query->period.start);
                 },
                 [query](Record &values) {
                     values.setInteger(PLA::D_BANK, kNoDate);
                     values.setInteger(PLA::DATEX, query->period.end);
                 }},
                searched};
    case OrderTab::Counterparty:
        return {"BY_POTREB",
                {2,
                 [query](Record &values) {
                     values.setInteger(PLA::POTREB, query->counterparty);
                     values.setInteger(PLA::DATEX, query->period.start);
                 },
                 [query](Record &values) {
                     values.setInteger(PLA::POTREB, query->counterparty);
                     values.setInteger(PLA::DATEX, query->period.end);
                 }},
                searched};
    case OrderTab::Project: {
        const auto ofProject = [query](Record &values) { values.setInteger(PLA::VID, query->project); };
        return {"BY_VID", {1, ofProject, ofProject},
                [query, searched](const Record &order) { return inPeriod(order, query->period) && searched(order); }};
    }
    case OrderTab::Amount:
        return {"BY_SUMMA", {}, {}};
    }
    return {"BY_DATE", periodRange(query), searched};
}

OrderTotalResult orderTotal(Session &session, OrderTotal total, const Period &period, std::int64_t group,
                            const std::atomic<bool> &cancel)
{
    OrderTotalResult result;
    Table plat(session, tableDef("Plat"));
    if (!plat.open()) {
        result.error = plat.error();
        return result;
    }
    const TotalWalk walk = totalWalk(total, period, group);
    const int key = plat.key(walk.key);
    plat.clear();
    walk.start(plat.record());
    plat.setAt(key);
    std::int64_t kopecks = 0;
    while (plat.next()) {
        if (cancel) {
            result.cancelled = true;
            return result;
        }
        const Record &order = plat.record();
        if (walk.beyond(order))
            break;
        if (walk.adds(order))
            kopecks += order.decimal(PLA::S1).units();
    }
    if (plat.error() && plat.error().code != ErrorCode::RecordNotFound) {
        result.error = plat.error();
        return result;
    }
    result.sum = money(kopecks);
    return result;
}

} // namespace kovrida
