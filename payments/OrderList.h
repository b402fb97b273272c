#pragma once

#include "framework/KeyRange.h"
#include "framework/ListColumn.h"
#include "output/Period.h"
#include "store/Decimal.h"
#include "store/StoreError.h"

#include <QString>
#include <QStringMatcher>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace kovrida {

class OrderLookups;
class Record;
class Session;

// The six views of the payment order list, in the order of its tabs.
enum class OrderTab { Period, Statement, Unposted, Counterparty, Project, Amount };
inline constexpr int kOrderTabs = 6;

// What the list is asked to show: the period, the search key and the group of tabs 4 and 5.
struct OrderListQuery {
    Period period;
    QString searchKey;             // upper case; empty shows every row
    std::int64_t counterparty = 0; // the payee of tab 4
    std::int64_t project = 0;      // the project of tab 5
};

// The search key as the search field makes it of the typed text: without the blanks around it, in
// upper case.
QString orderSearchKey(const QString &typed);

// What finds the search key in a text whatever its case.
QStringMatcher orderSearchMatcher(const QString &key);

// Whether the search key occurs in the upper-cased run of the order's purpose, note, the payee's
// name, INN and short name, the payer's name and INN and the project's name; an empty key takes
// every order.
bool matchesOrderSearch(const Record &order, OrderLookups &lookups, const QStringMatcher &key);

// The columns of the list, in order: the colour marker, "№", "Дата", "Дн", "Выписка", the payee's
// name, short name, then the amount, copies, status, priority, the payee's INN, bank, accounts and
// BIK, the payer's name and the project. The names are looked up by key through `lookups`.
namespace OrderColumn {
enum : int { Marker, Number, Date, Weekday, Statement };
}
std::vector<ListColumn> orderListColumns(const std::shared_ptr<OrderLookups> &lookups);

// One tab of the list: the key of Plat it walks, the part of it it shows and which rows of that
// part. The range and the filter read `query` whenever they are called, so they follow the window.
struct OrderTabView {
    const char *key;
    KeyRange range;
    RecordFilter filter;
};
OrderTabView orderTabView(OrderTab tab, std::shared_ptr<const OrderListQuery> query, std::shared_ptr<OrderLookups> lookups);

// The sums the list's "Итого" buttons compute.
enum class OrderTotal {
    All,          // every order of the period
    Posted,       // the orders of the period the bank has posted
    Unposted,     // the orders of the period it has not
    Statement,    // the posted orders by the date of their statement
    Counterparty, // every order to the payee `group` in the period
    Project,      // the posted orders of the project `group` in the period
};

struct OrderTotalResult {
    Decimal sum = money(0);
    bool cancelled = false;
    StoreError error;
};

// Adds up the amounts of `total` by walking Plat in the order of one of its keys, from the start of
// the period to its end (never the rest of the table); stops early when `cancel` is set.
OrderTotalResult orderTotal(Session &session, OrderTotal total, const Period &period, std::int64_t group,
                            const std::atomic<bool> &cancel);

} // namespace kovrida
