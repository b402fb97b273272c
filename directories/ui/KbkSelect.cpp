#include "directories/ui/KbkSelect.h"

#include "directories/ui/KbkListWindow.h"

namespace kovrida {

std::optional<Record> selectBudgetCode(WindowContext context, QWidget *parent, const QString &code)
{
    KbkListWindow window(context, ListMode::Select, parent);
    return runSelection(window, "NUMBER", code);
}

} // namespace kovrida
