#include "payments/ui/IndicatorMenus.h"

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

QMenu *menuOf(const std::vector<Choice> &choices, QLineEdit *target, QWidget *parent)
{
    auto *menu = new QMenu(parent);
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
    menu->addSeparator();
    menu->addAction(QStringLiteral("&Отменить"));
    return menu;
}

} // namespace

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

QMenu *paymentTypeMenu(QLineEdit *target, QWidget *parent)
{
    return menuOf({
                      {QStringLiteral("ПЕ - уплата пени"), QStringLiteral("ПЕ")},
                      {QStringLiteral("ПЦ - уплата процентов"), QStringLiteral("ПЦ")},
                      {QStringLiteral("0  - на усмотрение налоговых органов"), QStringLiteral("0")},
                  },
                  target, parent);
}

} // namespace kovrida
