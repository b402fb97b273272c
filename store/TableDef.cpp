/*
 * Looks up fields and keys of a table definition by name, with or without the table's own prefix,
 * and tells whether a text field compares without regard to letter case.
 */
#include "store/TableDef.h"

#include <algorithm>

namespace kovrida {

namespace {

// "PLA:DATEX" -> "DATEX" when the prefix is this table's; other names are left as they are.
std::string_view withoutPrefix(std::string_view name, std::string_view prefix)
{
    // The length test keeps name[prefix.size()] in range. With prefix "PLA", "PLA:DATEX" gives
    // "DATEX", while "XYZ:DATEX" and "PLA" come back whole and then match nothing.
    if (name.size() > prefix.size() && name[prefix.size()] == ':' && name.substr(0, prefix.size()) == prefix)
        return name.substr(prefix.size() + 1);
    return name;
}

template <typename Items>
int indexByName(const Items &items, std::string_view name)
{
    auto it = std::find_if(items.begin(), items.end(), [&](const auto &item) { return item.name == name; });
    // A linear search in which the first item with the name wins.
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

} // namespace

int TableDef::fieldIndex(std::string_view name) const
{
    return indexByName(fields, withoutPrefix(name, prefix));
}

int TableDef::keyIndex(std::string_view name) const
{
    return indexByName(keys, withoutPrefix(name, prefix));
}

std::string TableDef::qualified(std::string_view name) const
{
    return std::string(prefix) + ':' + std::string(name);
}

bool TableDef::ignoresCase(std::string_view field) const
{
    // One NoCase key holding the field is enough, whatever the other keys that hold it say.
    for (const KeyDef &key : keys)
        for (const KeyComponent &component : key.components)
            if (component.field == field && key.has(NoCase))
                return true;
    return false;
}

} // namespace kovrida
