/*
 * Builds rows of dialog buttons parented to the dialog, so the dialog owns them and a
 * DialogButtons value only carries pointers to them and to an unparented row layout. The private
 * constructor sets the texts and wiring shared by every row; the public ones add what differs.
 */
#include "framework/ui/DialogButtons.h"

#include "framework/ui/HelpViewer.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kovrida {

namespace {

const QString kYes = QStringLiteral("Да");
const QString kYesTip = QStringLiteral("Выполнить операцию");
const QString kNo = QStringLiteral("Нет");
const QString kCancelTip = QStringLiteral("Отменить операцию");

} // namespace

DialogButtons::DialogButtons(QDialog *dialog, const QString &helpTopic)
    : DialogButtons(dialog, {kYes, kYesTip, kNo, kCancelTip, QStringLiteral("Справка [F1]")})
{
    // Only this constructor wires the action to accept; forOperation and forForm leave it to the
    // window.
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    setHelpTopic(helpTopic);
}

DialogButtons DialogButtons::forOperation(QDialog *dialog, const QString &helpTopic)
{
    DialogButtons buttons(dialog, {QStringLiteral("Выполнить операцию"), {}, kNo, QStringLiteral("Отказаться от выполнения операции"), {}});
    // Unlike forForm, this keeps help visible, since setHelpTopic shows the button.
    buttons.setHelpTopic(helpTopic);
    return buttons;
}

DialogButtons DialogButtons::forForm(QDialog *dialog)
{
    DialogButtons buttons(dialog, {kYes, kYesTip, kNo, kCancelTip, {}});
    buttons.help->setVisible(false);
    return buttons;
}

// The help caption is always "Справка"; only its tip comes from the texts, and it is empty for
// forOperation and forForm.
DialogButtons::DialogButtons(QDialog *dialog, const Texts &texts)
    : ok(new QPushButton(texts.ok, dialog)), cancel(new QPushButton(texts.cancel, dialog)),
      help(new QPushButton(QStringLiteral("Справка"), dialog)), row(new QHBoxLayout), mDialog(dialog)
{
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    help->setObjectName(QStringLiteral("help"));
    ok->setToolTip(texts.okTip);
    ok->setDefault(true);
    cancel->setToolTip(texts.cancelTip);
    help->setToolTip(texts.helpTip);
    // Every variant's cancel rejects the dialog; only the action's wiring differs.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
}

void DialogButtons::setHelpTopic(const QString &topic) const
{
    installHelp(mDialog, topic);
    help->setVisible(true);
    // The lambda copies the dialog pointer and topic, and the connection is tied to the dialog, so
    // it ends with it.
    QObject::connect(help, &QPushButton::clicked, mDialog, [dialog = mDialog, topic] { showHelp(dialog, topic); });
}

QPushButton *rowButton(const QString &text, const QString &tip, const QString &name, QDialog *dialog)
{
    auto *button = new QPushButton(text, dialog);
    button->setToolTip(tip);
    button->setObjectName(name);
    return button;
}

QHBoxLayout *toolButtonRow(QDialog *dialog, const QString &helpTopic, std::initializer_list<QPushButton *> buttons)
{
    auto *close = rowButton(QStringLiteral("Закрыть"), QStringLiteral("Закрыть окно"), QStringLiteral("close"), dialog);
    auto *help = rowButton(QStringLiteral("Справка"), QStringLiteral("Справка"), QStringLiteral("help"), dialog);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, dialog, [dialog, helpTopic] { showHelp(dialog, helpTopic); });
    installHelp(dialog, helpTopic);
    // The row has no parent; the caller must add it to the dialog's layout.
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    row->addWidget(close);
    row->addWidget(help);
    return row;
}

} // namespace kovrida
