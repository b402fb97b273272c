#pragma once

#include <QString>

#include <cstdint>

namespace kovrida {

// A count as the program's messages write it: the digits grouped by three with the Russian
// separator, a non-breaking space ("1 627", "-12 000").
QString countText(std::int64_t count);

} // namespace kovrida
