// Writes "store/Fields.h": a namespace per table prefix holding a Field constant for each field of the
// table, from the table descriptions of store/Dictionary.cpp. A table over the same stored records as
// an earlier one (Clients2 over Client2) gets its prefix as an alias of the earlier table's namespace.
#include "store/Dictionary.h"

#include <fstream>
#include <iostream>

namespace {

using kovrida::TableDef;

void writeTable(std::ostream &out, int number, const TableDef &def)
{
    const int stored = kovrida::tableNumber(def);
    if (stored != number) {
        out << "namespace " << def.prefix << " = " << kovrida::allTables()[static_cast<std::size_t>(stored)]->prefix
            << "; // " << def.label << "\n\n";
        return;
    }
    out << "namespace " << def.prefix << " { // " << def.label << "\n";
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
        const std::string_view name = def.fields[i].name;
        out << "inline constexpr Field " << name << "{" << number << ", " << i << ", \"" << name << "\"};\n";
    }
    out << "} // namespace " << def.prefix << "\n\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_HEADER\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Generated from store/Dictionary.cpp when the program is built; edit the dictionary, not this file.\n"
           "#pragma once\n\n"
           "#include \"store/Field.h\"\n\n"
           "namespace kovrida {\n\n";
    const auto &tables = kovrida::allTables();
    for (std::size_t i = 0; i < tables.size(); ++i)
        writeTable(out, static_cast<int>(i), *tables[i]);
    out << "} // namespace kovrida\n";
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
