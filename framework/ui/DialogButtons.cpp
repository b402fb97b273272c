#include "framework/ui/DialogButtons.h"

#include "framework/ui/HelpViewer.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kovrida {

DialogButtons::DialogButtons(QDialog *dialog, const QString &helpTopic)
    : DialogButtons(dialog, helpTopic,
                    {QStringLiteral("Да"), QStringLiteral("Выполнить операцию"), QStringLiteral("Нет"),
                     QStringLiteral("Отменить операцию"), QStringLiteral("Справка [F1]")})
{
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
}

DialogButtons DialogButtons::forOperation(QDialog *dialog, const QString &helpTopic)
{
    return {dialog, helpTopic,
            {QStringLiteral("Выполнить операцию"), {}, QStringLiteral("Нет"),
             QStringLiteral("Отказаться от выполнения операции"), {}}};
}

DialogButtons::DialogButtons(QDialog *dialog, const QString &helpTopic, const Texts &texts)
    : ok(new QPushButton(texts.ok, dialog)), cancel(new QPushButton(texts.cancel, dialog)),
      help(new QPushButton(QStringLiteral("Справка"), dialog)), row(new QHBoxLayout)
{
    ok->setToolTip(texts.okTip);
    ok->setDefault(true);
    cancel->setToolTip(texts.cancelTip);
    help->setToolTip(texts.helpTip);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, dialog, [dialog, helpTopic] { showHelp(dialog, helpTopic); });
    installHelp(dialog, helpTopic);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
}

} // namespace kovrida
