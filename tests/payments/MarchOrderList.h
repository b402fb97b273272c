#pragma once

#include "payments/ui/PlatListWindow.h"
#include "tests/support/StoreFixture.h"

#include <memory>

namespace kovrida::test {

// The order list over the store of an OrderListFixture on the working date 20.03.2026, its period from
// the 1st of March, started, shown and active; null (the test failed) when it does not start.
std::unique_ptr<PlatListWindow> openMarchOrderList(StoreFixture &store);

} // namespace kovrida::test
