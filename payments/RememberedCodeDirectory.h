#pragma once

#include "payments/CodeDirectory.h"

#include <QString>

#include <map>
#include <optional>

namespace kovrida {

// A directory of codes that asks another one each question once and remembers the answer: for a run of
// checks over many orders, which meet the same few banks and codes again and again. It lives as long as
// that run; what the directory gains or loses meanwhile is not seen.
class RememberedCodeDirectory : public CodeDirectory {
public:
    explicit RememberedCodeDirectory(const CodeDirectory &source) : mSource(source) {}

    bool isEmpty() const override;
    bool contains(QStringView code) const override;

private:
    const CodeDirectory &mSource;
    mutable std::optional<bool> mEmpty;
    mutable std::map<QString, bool> mKnown;
};

} // namespace kovrida
