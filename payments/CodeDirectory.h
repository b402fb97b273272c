#pragma once

#include <QStringView>

namespace kovrida {

// Read access to a directory of codes that the checks consult: the banks by BIK, the budget
// classification codes. The directories subsystem implements it over its tables; lookups only read.
class CodeDirectory {
public:
    virtual ~CodeDirectory() = default;

    // True when the directory holds no record at all (it was never loaded).
    virtual bool isEmpty() const = 0;

    // True when a record with exactly this code exists.
    virtual bool contains(QStringView code) const = 0;
};

} // namespace kovrida
