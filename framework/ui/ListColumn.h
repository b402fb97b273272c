#pragma once

#include "store/Field.h"

#include <QString>

#include <functional>
#include <optional>

namespace kovrida {

class Record;

// One column of a list: its heading, the field it shows (or a function that makes its text from
// the record, for values looked up or computed), the display picture and the width in pixels
// (0 hides the column).
struct ListColumn {
    QString caption;
    std::optional<Field> field;                      // VID::NAME; none when `text` is given
    QString picture;                                 // "@s80", "@d6.b", "n-17.2b"
    int width = 0;
    std::function<QString(const Record &)> text = {}; // the column's text before the picture cuts it
};

// The part of a key's order a list shows: the records whose first `components` key components lie
// from the values `first` sets to the values `last` sets, both included (set them equal to show one
// group, such as the orders to one counterparty). Both are called whenever the list is read again,
// so they may follow what the window holds (a period). No components: the whole key.
struct KeyRange {
    int components = 0;
    std::function<void(Record &)> first = {};
    std::function<void(Record &)> last = {};
};

// Which records of the range a list shows; every record when empty.
using RecordFilter = std::function<bool(const Record &)>;

} // namespace kovrida
