#pragma once

#include "payments/CodeDirectory.h"

#include <QStringList>

#include <initializer_list>

namespace kovrida::test {

// A directory holding exactly the codes given (none: an empty, never loaded directory).
class FakeCodeDirectory : public CodeDirectory {
public:
    FakeCodeDirectory(std::initializer_list<QString> codes = {}) : mCodes(codes) {}

    bool isEmpty() const override { return mCodes.isEmpty(); }
    bool contains(QStringView code) const override { return mCodes.contains(code.toString()); }

private:
    QStringList mCodes;
};

} // namespace kovrida::test
