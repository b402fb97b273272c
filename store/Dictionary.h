#pragma once

#include "store/Field.h"
#include "store/TableDef.h"

#include <string_view>
#include <vector>

namespace kovrida {

// Every table the program keeps, in a fixed order (the file store/Dictionary.cpp describes them).
const std::vector<const TableDef *> &allTables();

// The place in allTables() of the first table over the same records as `def` (Clients for Clients2):
// the table of the Field constants that fit a record of `def`. -1 for a definition not in the list.
int tableNumber(const TableDef &def);

// The table a field constant belongs to.
const TableDef &tableOf(Field field);

// The table with this label ("Plat", "Clients2", letter case ignored), or nullptr.
const TableDef *findTable(std::string_view label);

// The table with this label; throws std::invalid_argument for a label the program does not know.
const TableDef &tableDef(std::string_view label);

} // namespace kovrida
