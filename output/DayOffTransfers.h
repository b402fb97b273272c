#pragma once

#include <QString>

#include <vector>

namespace kovrida {

// A day of a year, by its month (1..12) and its day in the month.
struct MonthDay {
    int month = 0;
    int day = 0;

    bool operator==(const MonthDay &) const = default;
};

// One transfer of a day off by a government decree: the day off `from` (a Saturday or Sunday, which
// then becomes a working day, or a public holiday that fell on one) is taken on `to` instead.
struct DayOffTransfer {
    MonthDay from;
    MonthDay to;
};

// The transfers the government made for one year, with the decree that made them.
struct YearTransfers {
    int year = 0;
    QString decree;  // "Постановление Правительства РФ от 10.08.2023 № 1314"
    std::vector<DayOffTransfer> transfers;
};

// The years whose decree is known, in order of years. The decree for the next year is published in
// the autumn before it: add its transfers as one more entry, as the decree lists them.
const std::vector<YearTransfers> &dayOffTransfers();

// The transfers of a year; nullptr when its decree is not known.
const YearTransfers *transfersOf(int year);

} // namespace kovrida
