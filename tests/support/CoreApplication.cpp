// Linked into core test programs: their application object is a QCoreApplication.
#include "tests/support/TestApplication.h"

namespace kovrida::test {

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace kovrida::test
