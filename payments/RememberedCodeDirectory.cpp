#include "payments/RememberedCodeDirectory.h"

namespace kovrida {

bool RememberedCodeDirectory::isEmpty() const
{
    if (!mEmpty)
        mEmpty = mSource.isEmpty();
    return *mEmpty;
}

bool RememberedCodeDirectory::contains(QStringView code) const
{
    const QString key = code.toString();
    auto known = mKnown.find(key);
    if (known == mKnown.end())
        known = mKnown.emplace(key, mSource.contains(code)).first;
    return known->second;
}

} // namespace kovrida
