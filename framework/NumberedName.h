#pragma once

#include <QString>

#include <cstdint>

namespace kovrida {

// A record of a small directory as a drop list offers it: its number and its name.
struct NumberedName {
    std::int64_t number = 0;
    QString name;
};

} // namespace kovrida
