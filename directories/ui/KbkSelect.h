#pragma once

#include "framework/ui/WindowContext.h"
#include "store/Record.h"

#include <QString>

#include <optional>

class QWidget;

namespace kovrida {

// Lets the user pick a budget code in the KBK list in select mode ("Выбор кода бюджетной
// классификации (КБК)"), opened modal over `parent` at `code` when one is given. The chosen CodKBK
// record; nullopt when the user closed the list.
std::optional<Record> selectBudgetCode(WindowContext context, QWidget *parent, const QString &code = {});

} // namespace kovrida
