#pragma once

#include "framework/ui/ListWindow.h"

namespace kovrida {

class InPlaceListWindow;

// Browse_Chem: the payment kinds ("Почтой", "Электронно"), names edited in place. In select mode
// (the payment order form) the caption is "Выбор вида платежа".
InPlaceListWindow *createChemList(WindowContext context, ListMode mode = ListMode::Browse, QWidget *parent = nullptr);

// Browse_CVid: the counterparty kinds, names edited in place; two kinds cannot share a name
// whatever its letter case.
InPlaceListWindow *createCVidList(WindowContext context, ListMode mode = ListMode::Browse, QWidget *parent = nullptr);

} // namespace kovrida
