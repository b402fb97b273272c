// The main of every test program: a Qt application object (widgets when the test links them),
// headless unless told otherwise.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <memory>

namespace kovrida::test {
// Widget test programs define this to build a QApplication; core tests keep the core one.
__attribute__((weak)) std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    return std::make_unique<QCoreApplication>(argc, argv);
}
} // namespace kovrida::test

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    auto app = kovrida::test::makeApplication(argc, argv);
    return RUN_ALL_TESTS();
}
