// The main of every test program: the Qt application object its kind of test needs (see
// TestApplication.h), headless unless told otherwise.
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    const auto app = kovrida::test::makeApplication(argc, argv);
    return RUN_ALL_TESTS();
}
