/*
 * Walks one key's order of a table from an optional lower bound to an optional upper bound,
 * handing each record the filter takes to the visitor. The lower bound places the table before
 * reading starts. The upper bound is a separate record that each record read is compared against,
 * so the walk stops as soon as it passes that bound.
 */
#include "framework/KeyRange.h"

#include "store/KeyOrder.h"
#include "store/Record.h"
#include "store/Table.h"

namespace kovrida {

StoreError walkKeyRange(Table &table, int key, const KeyRange &range, const RecordFilter &filter,
                        const std::function<bool(const Record &)> &visit)
{
    const KeyOrder order(table.def(), key);
    const bool ranged = range.components > 0;
    std::optional<Record> last;
    if (ranged && range.last) {
        last.emplace(table.def());
        range.last(*last);
        order.setOutermost(*last, range.components, true);
    }
    if (ranged && range.first) {
        table.clear();
        range.first(table.record());
        order.setOutermost(table.record(), range.components, false);
        table.setAt(key);
    } else {
        table.set(key);
    }
    while (table.next()) {
        const Record &record = table.record();
        // Records come in key order, so the first one past `last` ends the walk; a record the
        // filter rejects does not end it.
        if (last && order.compare(record, *last, range.components) > 0)
            return {};
        if ((!filter || filter(record)) && !visit(record))
            return {};
    }
    const StoreError error = table.error();
    // Running out of records ends the walk normally, so RecordNotFound is returned as no error.
    return error.code == ErrorCode::RecordNotFound ? StoreError{} : error;
}

} // namespace kovrida
