#include "directories/ui/BikSelect.h"

#include "directories/ui/BikListWindow.h"
#include "store/Fields.h"

namespace kovrida {

std::optional<Record> selectBank(WindowContext context, QWidget *parent, const QString &bik)
{
    BikListWindow window(context, ListMode::Select, parent);
    return runSelection(window, BIK::NEWNUM, bik);
}

} // namespace kovrida
