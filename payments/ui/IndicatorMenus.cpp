/*
 * Builds the pop-up menus that put a budget indicator code into a line edit. fillMenu turns a list
 * of choices into actions that each set the target's text to their code and return focus to it. It
 * then ends every menu with a separator and a cancel item. The basis menu is filled once. The
 * payment-type menu refills itself each time it is about to show, so it lists the codes for the
 * order's date at that moment.
 */
#include "payments/ui/IndicatorMenus.h"

#include "shell/rules/PaymentRules.h"

#include <QLineEdit>
#include <QMenu>

#include <vector>

namespace kovrida {

namespace {

// An item of a menu: its text and the code it puts; an empty text is a separator.
struct Choice {
    QString text;
    QString code;
};

// Each action's connection uses target as its context, so the connection ends if the line edit is
// destroyed. The code is copied into the lambda, so the choices vector does not need to outlive
// the menu.
void fillMenu(QMenu *menu, const std::vector<Choice> &choices, QLineEdit *target)
{
    for (const Choice &choice : choices) {
        if (choice.text.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(choice.text);
        QObject::connect(action, &QAction::triggered, target, [target, code = choice.code] {
            target->setText(code);
            target->setFocus();
        });
    }
    // "&Отменить" gets no connection, so choosing it only closes the menu and leaves the target
    // unchanged.
    menu->addSeparator();
    menu->addAction(QStringLiteral("&Отменить"));
}

// The menu is parented to parent, which owns it. The caller still has to attach it to a button or
// pop it up.
QMenu *menuOf(const std::vector<Choice> &choices, QLineEdit *target, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    fillMenu(menu, choices, target);
    return menu;
}

} // namespace

// A fixed list of basis codes. The two empty choices become separators, setting apart the БФ item
// and the 0 item.
QMenu *basisMenu(QLineEdit *target, QWidget *parent)
{
    return menuOf({
                      {QStringLiteral("ТП - платежи текущего года"), QStringLiteral("ТП")},
                      {QStringLiteral("ЗД - добровольное погашение задолженности по истекшим периодам"), QStringLiteral("ЗД")},
                      {QStringLiteral("ТР - погашение задолженности по требованию от налогового органа"), QStringLiteral("ТР")},
                      {QStringLiteral("РС - погашение рассроченной задолженности"), QStringLiteral("РС")},
                      {QStringLiteral("ОТ - погашение отсроченной задолженности"), QStringLiteral("ОТ")},
                      {QStringLiteral("РТ - погашение реструктурируемой задолженности"), QStringLiteral("РТ")},
                      {QStringLiteral("ВУ - погашение отсроченной задолженности с введением ВУ"), QStringLiteral("ВУ")},
                      {QStringLiteral("ПР - погашение задолженности, приостановленной к взысканию"), QStringLiteral("ПР")},
                      {QStringLiteral("АП - погашение задолженности по акту проверки"), QStringLiteral("АП")},
                      {QStringLiteral("АР - погашение задолженности по исполнительному документу"), QStringLiteral("АР")},
                      {},
                      {QStringLiteral("БФ - текущие платежи физических лиц"), QStringLiteral("БФ")},
                      {},
                      {QStringLiteral("0   - на усмотрение налоговых органов"), QStringLiteral("0")},
                  },
                  target, parent);
}

// The menu starts empty and is filled on aboutToShow. orderDate is called each time the menu
// opens, so an order whose date changed gets the payment types in force on the new date.
QMenu *paymentTypeMenu(QLineEdit *target, const std::function<QDate()> &orderDate, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, target, orderDate] {
        std::vector<Choice> choices;
        // Each item reads as "code - meaning" and puts only the code into the target.
        for (const FieldCode &row : codesInForce(paymentTypeValues(), orderDate()))
            choices.push_back({row.code.toString() + QStringLiteral(" - ") + row.meaning.toString(), row.code.toString()});
        // Clearing first keeps items from piling up each time the menu opens. fillMenu then adds
        // the separator and cancel item again.
        menu->clear();
        fillMenu(menu, choices, target);
    });
    return menu;
}

} // namespace kovrida
