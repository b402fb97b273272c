#pragma once

#include <string_view>

namespace kovrida {

// A field known when the program is built: the table it belongs to (its place in allTables()), its
// place in the table's definition and its name. The constants for every field of every table
// (PLA::DATEX, CLI::INN...) are generated from the dictionary into "store/Fields.h", so a misspelt
// field does not compile.
struct Field {
    int table;
    int index;
    std::string_view name;
};

} // namespace kovrida
