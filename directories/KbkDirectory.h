#pragma once

#include "directories/TableCodeDirectory.h"

namespace kovrida {

// The budget-code directory (CodKBK) as the checks consult it, by code.
class KbkDirectory : public TableCodeDirectory {
public:
    explicit KbkDirectory(Session &session);
};

} // namespace kovrida
