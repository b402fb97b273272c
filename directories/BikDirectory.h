#pragma once

#include "directories/TableCodeDirectory.h"

namespace kovrida {

// The bank directory (BIKCode) as the requisite checks consult it, by BIK. A bank the Bank of
// Russia has excluded (kind kExcludedBankKind) is still a record, so the directory is not empty,
// but contains() does not find it: an order to such a bank would not pass.
class BikDirectory : public TableCodeDirectory {
public:
    explicit BikDirectory(Session &session);

protected:
    bool counts(const Record &bank) const override;
};

} // namespace kovrida
