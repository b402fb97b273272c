#pragma once

#include <QDate>
#include <QStringView>

namespace kovrida {

// When a rule of payments is in force and which act says so. An invalid `from` reaches back to any
// date, an invalid `to` forward to any date; both ends are days the rule is still in force.
struct Validity {
    QDate from;
    QDate to;
    QStringView source; // the legal act, as a reader would look it up

    bool covers(const QDate &date) const
    {
        return (!from.isValid() || date >= from) && (!to.isValid() || date <= to);
    }
};

} // namespace kovrida
