// Linked into core test programs: a QGuiApplication, as the command line has, which gives the tests
// that draw or measure text (reports) their fonts.
#include "tests/support/TestApplication.h"

#include <QGuiApplication>

namespace kovrida::test {

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace kovrida::test
