#include "shell/ui/NamedEntries.h"

#include "store/Dictionary.h"
#include "store/Record.h"
#include "store/Table.h"

#include <algorithm>

namespace kovrida {

NamedEntries::NamedEntries(Session &session, Field numberField, Field nameField,
                           const std::function<bool(const Record &)> &wanted)
{
    Table entries(session, tableOf(numberField));
    if (!entries.open())
        return;
    entries.set(entries.key("BY_NAME"));
    while (entries.next()) {
        const Record &record = entries.record();
        if (!wanted || wanted(record))
            mEntries.emplace_back(record.integer(numberField), record.text(nameField));
    }
}

QString NamedEntries::nameOf(std::int64_t number) const
{
    const auto found = std::find_if(mEntries.begin(), mEntries.end(), [number](const Entry &entry) { return entry.first == number; });
    return found == mEntries.end() ? QString() : found->second;
}

} // namespace kovrida
