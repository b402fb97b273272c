#pragma once

#include <QList>

namespace kovrida {

// Which pages of a report an output takes.
struct PageFilter {
    enum class Kind { All, Current, Range, Even, Odd };

    Kind kind = Kind::All;
    int current = 1;  // the page shown, for Current
    int first = 1;    // the range, both ends included, for Range
    int last = 1;

    // The numbers (from 1) of the pages of a report of `pageCount` pages that pass, in order.
    QList<int> pages(int pageCount) const;
};

} // namespace kovrida
