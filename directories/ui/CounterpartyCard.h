#pragma once

#include "framework/ui/WindowContext.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace kovrida {

class Record;

// Shows the card of a counterparty read-only, modal over `parent`.
void viewCounterpartyCard(WindowContext context, const Record &client, QWidget *parent);

// The same for the counterparty numbered `number`; nothing when there is none.
void viewCounterpartyCard(WindowContext context, std::int64_t number, QWidget *parent);

// Opens the card of a counterparty to change it, modal over `parent`.
void changeCounterpartyCard(WindowContext context, const Record &client, QWidget *parent);

// The full name of the counterparty numbered `number`; empty when there is none.
QString counterpartyName(WindowContext context, std::int64_t number);

} // namespace kovrida
