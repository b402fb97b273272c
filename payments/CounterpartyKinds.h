#pragma once

#include "framework/NumberedName.h"

#include <vector>

namespace kovrida {

class Session;

// The counterparty kinds (CVid) in the order of their names, as the lists offer them beside the tab "По
// виду"; none when CVid cannot be opened (the store has told the user).
std::vector<NumberedName> counterpartyKinds(Session &session);

} // namespace kovrida
