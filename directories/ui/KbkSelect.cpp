#include "directories/ui/KbkSelect.h"

#include "directories/ui/KbkListWindow.h"
#include "store/Fields.h"

namespace kovrida {

std::optional<Record> selectBudgetCode(WindowContext context, QWidget *parent, const QString &code)
{
    KbkListWindow window(context, ListMode::Select, parent);
    return runSelection(window, KBK::NUMBER, code);
}

} // namespace kovrida
