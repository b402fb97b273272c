#pragma once

class QLineEdit;
class QMenu;
class QWidget;

namespace kovrida {

// The pop-up menus beside budget indicators 106 (basis of payment) and 110 (payment type): the chosen
// item puts its code into `target`; "&Отменить" leaves it as it was.
QMenu *basisMenu(QLineEdit *target, QWidget *parent);
QMenu *paymentTypeMenu(QLineEdit *target, QWidget *parent);

} // namespace kovrida
