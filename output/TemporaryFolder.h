#pragma once

#include <QString>

#include <optional>

namespace kovrida {

// The folder for temporary files, ending with a separator: the "RAM" folder when one is given and
// it exists, otherwise the system's folder for temporary files.
QString temporaryFolder(const std::optional<QString> &ramFolder);

} // namespace kovrida
