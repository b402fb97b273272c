#pragma once

#include "framework/ui/ListWindow.h"
#include "output/DateDialogContext.h"

namespace kovrida {

class InPlaceListWindow;

// Browse_Project: the projects on the tabs " &1. Все", " &2. Открытые" and " &3. Закрытые" (a closed
// project shows the cancel icon), edited through Form_Project; " Копия" opens a new project
// primed with the highlighted one.
InPlaceListWindow *createProjectList(WindowContext context, DateDialogContext dates, ListMode mode = ListMode::Browse,
                                     QWidget *parent = nullptr);

} // namespace kovrida
