#pragma once

#include <cstdint>
#include <functional>

namespace kovrida {

// Told how a long operation goes on: records done out of the total. A window moves its progress bar
// with it; an empty function means nobody is watching.
using ProgressReport = std::function<void(std::int64_t done, std::int64_t total)>;

} // namespace kovrida
