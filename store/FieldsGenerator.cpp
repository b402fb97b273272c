// Writes "store/Fields.h": a namespace per table prefix holding a Field constant for each field of the
// table, from the table descriptions of store/Dictionary.cpp. A table over the same stored records as
// an earlier one (Clients2 over Client2) gets its prefix as an alias of the earlier table's namespace.
// The header is replaced only when its text changes, so a change of the dictionary that leaves the
// fields as they are (a comment, a key, a length) does not rebuild its includers.
#include "store/Dictionary.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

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

std::string headerText()
{
    std::ostringstream out;
    out << "// Generated from store/Dictionary.cpp when the program is built; edit the dictionary, not this file.\n"
           "#pragma once\n\n"
           "#include \"store/Field.h\"\n\n"
           "namespace kovrida {\n\n";
    const auto &tables = kovrida::allTables();
    for (std::size_t i = 0; i < tables.size(); ++i)
        writeTable(out, static_cast<int>(i), *tables[i]);
    out << "} // namespace kovrida\n";
    return out.str();
}

bool holdsText(const std::string &path, const std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream held;
    held << in.rdbuf();
    return held.str() == text;
}

// Writes beside the header and renames over it, so a build stopped halfway never leaves a cut header.
bool replaceFile(const std::string &path, const std::string &text)
{
    const std::string written = path + ".new";
    std::ofstream out(written, std::ios::binary);
    out << text;
    out.close();
    return out && std::rename(written.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_HEADER\n";
        return 2;
    }
    const std::string path = argv[1];
    const std::string text = headerText();
    if (holdsText(path, text))
        return 0;
    if (!replaceFile(path, text)) {
        std::cerr << "cannot write " << path << '\n';
        return 1;
    }
    return 0;
}
