/*
 * Creates the three foot buttons of a small dialog, wires them to accept, reject and help, and
 * lines them up right-aligned in a row that the dialog still has to add to its own layout.
 */
#include "payments/ui/DialogButtons.h"

#include "framework/ui/HelpViewer.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kovrida {

DialogButtons::DialogButtons(QDialog *dialog, const QString &helpTopic)
    : ok(new QPushButton(QStringLiteral("Да"), dialog)), cancel(new QPushButton(QStringLiteral("Нет"), dialog)),
      help(new QPushButton(QStringLiteral("Справка"), dialog)), row(new QHBoxLayout)
{
    ok->setToolTip(QStringLiteral("Выполнить операцию"));
    ok->setDefault(true);
    cancel->setToolTip(QStringLiteral("Отменить операцию"));
    help->setToolTip(QStringLiteral("Справка [F1]"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // helpTopic is captured by value, so the button keeps working after this constructor's
    // argument is gone.
    QObject::connect(help, &QPushButton::clicked, dialog, [dialog, helpTopic] { showHelp(dialog, helpTopic); });
    installHelp(dialog, helpTopic);
    // The stretch pushes the three buttons to the right edge.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
}

} // namespace kovrida
