#include "directories/TableCodeDirectory.h"

#include "store/Dictionary.h"

namespace kovrida {

TableCodeDirectory::TableCodeDirectory(Session &session, std::string_view key, Field field, int width)
    : mTable(session, tableOf(field)), mKey(mTable.key(key)), mField(mTable.record().field(field)), mWidth(width)
{
    mTable.open();
}

bool TableCodeDirectory::isEmpty() const
{
    return mTable.records().value_or(0) == 0;
}

bool TableCodeDirectory::contains(QStringView code) const
{
    if (code.isEmpty() || code.size() > mWidth)
        return false;
    mTable.clear();
    mTable.record().setText(mField, code.toString());
    return mTable.get(mKey) && counts(mTable.record());
}

bool TableCodeDirectory::counts(const Record &) const
{
    return true;
}

} // namespace kovrida
