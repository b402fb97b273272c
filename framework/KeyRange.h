#pragma once

#include "store/StoreError.h"

#include <functional>

namespace kovrida {

class Record;
class Table;

// The part of a key's order a list or a walk takes: the records whose first `components` key
// components lie from the values `first` sets to the values `last` sets, both included (set them
// equal to take one group, such as the orders to one counterparty). Both are called whenever the
// records are read again, so they may follow what a window holds (a period). No components: the
// whole key.
struct KeyRange {
    int components = 0;
    std::function<void(Record &)> first = {};
    std::function<void(Record &)> last = {};
};

// Which records of the range are taken; every record when empty.
using RecordFilter = std::function<bool(const Record &)>;

// Walks `table` (open) in the order of `key` over `range`, passing each record the filter takes to
// `visit` until it returns false. Reads in the store's pages and never more than the range. Returns
// the store's failure, if the walk met one (an end of the records is none).
StoreError walkKeyRange(Table &table, int key, const KeyRange &range, const RecordFilter &filter,
                        const std::function<bool(const Record &)> &visit);

} // namespace kovrida
