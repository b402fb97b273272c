#pragma once

#include "framework/ui/WindowContext.h"
#include "payments/ExpandPurpose.h"

#include <optional>

class QWidget;

namespace kovrida {

class ListWindow;
enum class ListMode;
struct PurposeTemplate;

// Browse_Remark, "Шаблоны назначения платежа": the purpose templates by name, with their form, the
// current template and its example for an amount beside the rows, and " Копия". In select mode
// (caption "Выбор шаблона назначения платежа") Enter or " Выбрать" chooses the highlighted template.
// The window is started already; nullptr when its tables cannot be opened (the user has been told).
ListWindow *makeRemarkList(WindowContext context, const PurposeTaxes &taxes, ListMode mode, QWidget *parent);

// Opens the template list to choose one, modal over `parent`: the template chosen, read again from the
// file; nothing when the list was closed without a choice or the template is gone.
std::optional<PurposeTemplate> choosePurposeTemplate(WindowContext context, const PurposeTaxes &taxes, QWidget *parent);

} // namespace kovrida
