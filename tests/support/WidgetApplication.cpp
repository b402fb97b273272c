// Linked into widget test programs: their application object is a QApplication.
#include "tests/support/TestApplication.h"

#include <QApplication>

namespace kovrida::test {

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace kovrida::test
