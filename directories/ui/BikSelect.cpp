#include "directories/ui/BikSelect.h"

#include "directories/ui/BikListWindow.h"

namespace kovrida {

std::optional<Record> selectBank(WindowContext context, QWidget *parent, const QString &bik)
{
    BikListWindow window(context, ListMode::Select, parent);
    return runSelection(window, "NEWNUM", bik);
}

} // namespace kovrida
