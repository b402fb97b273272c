#pragma once

#include <QDate>

#include <functional>

class QLineEdit;
class QMenu;
class QWidget;

namespace kovrida {

// The pop-up menus beside budget indicators 106 (basis of payment) and 110 (payment type): the chosen
// item puts its code into `target`; "&Отменить" leaves it as it was. The payment types are those in
// force on the order's date, as `orderDate` tells it when the menu opens.
QMenu *basisMenu(QLineEdit *target, QWidget *parent);
QMenu *paymentTypeMenu(QLineEdit *target, const std::function<QDate()> &orderDate, QWidget *parent);

} // namespace kovrida
