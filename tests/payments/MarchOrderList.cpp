/*
 * Opens the order list window over a test store with a fixed working day and a period starting on
 * the 1st of March, so list tests see the same rows. If the window fails to start, this is
 * recorded as a test failure and null is returned.
 */
#include "tests/payments/MarchOrderList.h"

#include "tests/payments/OrderListFixture.h"
#include "tests/support/Keyboard.h"

#include <gtest/gtest.h>

namespace kovrida::test {

std::unique_ptr<PlatListWindow> openMarchOrderList(StoreFixture &store)
{
    OrderSettings settings;
    settings.dates.today = OrderListFixture::march(20);
    settings.dates.defaultPeriodStart = OrderListFixture::march(1);
    auto list = std::make_unique<PlatListWindow>(WindowContext {*store.session, store.messages, store.box}, settings,
                                                 OrderListServices {});
    if (!list->start()) {
        ADD_FAILURE() << "the order list did not start";
        return nullptr;
    }
    showActive(*list);
    return list;
}

} // namespace kovrida::test
