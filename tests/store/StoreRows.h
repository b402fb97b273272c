#pragma once

// The records of a table as text, for comparing whole tables in tests.
#include "store/Table.h"

#include <QStringList>

#include <string_view>
#include <vector>

namespace kovrida::test {

// Every record in storage order, as the chosen fields' values joined by "|" (Record::valueText).
inline QStringList rows(Table &table, const std::vector<std::string_view> &fields)
{
    QStringList lines;
    table.set();
    while (table.next()) {
        QStringList values;
        for (std::string_view field : fields)
            values << table.record().valueText(table.record().fieldNamed(field));
        lines << values.join(u'|');
    }
    return lines;
}

} // namespace kovrida::test
