#include "output/ui/PasswordDialog.h"

#include "framework/ui/HelpViewer.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kovrida {

namespace {

using namespace Qt::StringLiterals;

constexpr int kPasswordLength = 20;
const QString kHelpTopic = u"CheckParol.htm"_s;

} // namespace

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent), mPassword(new QLineEdit(this))
{
    setWindowTitle(u"Для просмотра отчета введите пароль"_s);
    mPassword->setMaxLength(kPasswordLength);
    mPassword->setEchoMode(QLineEdit::Password);

    auto *tabs = new QTabWidget(this);
    auto *page = new QWidget(tabs);
    auto *rows = new QFormLayout(page);
    auto *caption = new QLabel(u"&Пароль"_s, page);
    caption->setBuddy(mPassword);
    rows->addRow(caption, mPassword);
    tabs->addTab(page, u" Общие"_s);

    auto *confirm = new QPushButton(this);
    confirm->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    confirm->setToolTip(u"Отказаться от выполнения операции"_s);
    confirm->setDefault(true);
    auto *help = new QPushButton(u"Справка"_s, this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(help);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);

    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { showHelp(this, kHelpTopic); });
    installHelp(this, kHelpTopic);
    mPassword->setFocus();
}

PasswordPrompt passwordDialogPrompt(QWidget *parent)
{
    return [parent]() -> std::optional<QString> {
        PasswordDialog dialog(parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.password()->text();
    };
}

} // namespace kovrida
