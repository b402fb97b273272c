#pragma once

#include "directories/ui/ClientListWindow.h"
#include "framework/ui/WindowContext.h"

#include <QString>

#include <optional>

class QWidget;

namespace kovrida {

class Record;

// Lets the user choose a counterparty (or, with CounterpartyMode::Enterprise, one of the user's own
// enterprises) in the counterparty list: the chosen Clients record, or nothing when the user closed
// the list. The list opens at `startName` when given (the enterprise of the settings variant). When
// the chosen counterparty carries a reminder, it is shown before the record is returned.
std::optional<Record> selectCounterparty(WindowContext context, CounterpartyMode mode, QWidget *parent,
                                         const QString &startName = {});

} // namespace kovrida
