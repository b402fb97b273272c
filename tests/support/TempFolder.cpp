/*
 * Throws when the temporary folder cannot be made, so no test runs without one.
 */
#include "tests/support/TempFolder.h"

#include <stdexcept>

namespace kovrida::test {

TempFolder::TempFolder()
{
    if (!mDir.isValid())
        throw std::runtime_error("cannot create a temporary folder for the test");
}

} // namespace kovrida::test
