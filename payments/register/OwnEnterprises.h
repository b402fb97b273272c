#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace kovrida {

class Session;

// One of the user's own enterprises (a counterparty with CLI:HOME = 1) as the registers offer it for
// their filter by payer.
struct OwnEnterprise {
    std::int64_t number = 0; // CLI:NOMER
    QString name;            // CLI:PAY_1
    QString bank;            // CLI:BANK1
};

// The own enterprises in the order of their names, read by the key CLI:BY_HOME; empty when the
// counterparties cannot be read (the store has told why).
std::vector<OwnEnterprise> ownEnterprises(Session &session);

} // namespace kovrida
