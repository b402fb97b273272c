// Linked into core test programs that draw or measure text (reports): a QGuiApplication, which
// gives them the fonts.
#include "tests/support/TestApplication.h"

#include <QGuiApplication>

namespace kovrida::test {

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace kovrida::test
