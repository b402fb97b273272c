#pragma once

#include "framework/ui/WindowContext.h"

#include <optional>

class QWidget;

namespace kovrida {

class Record;

// Lets the user pick a bank from the BIK directory: the chosen BIKCode record, or nothing when the
// user closed the list without choosing.
std::optional<Record> selectBank(WindowContext context, QWidget *parent);

} // namespace kovrida
