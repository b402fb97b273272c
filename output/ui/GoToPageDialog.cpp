#include "output/ui/GoToPageDialog.h"

#include "framework/ui/DialogButtons.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kovrida {

namespace {

const QString kHelpTopic = QStringLiteral("Preview.htm");

} // namespace

GoToPageDialog::GoToPageDialog(int current, int pageCount, QWidget *parent)
    : QDialog(parent), mPage(new QSpinBox(this))
{
    setWindowTitle(QStringLiteral("Переход на указанную страницу отчёта"));
    mPage->setObjectName(QStringLiteral("page"));
    mPage->setRange(1, std::max(1, pageCount));
    mPage->setValue(current);
    mPage->selectAll();
    auto *fields = new QFormLayout;
    auto *caption = new QLabel(QStringLiteral("&Стр."), this);
    caption->setBuddy(mPage);
    fields->addRow(caption, mPage);
    const DialogButtons buttons(this, kHelpTopic);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons.row);
    mPage->setFocus();
}

int GoToPageDialog::page() const
{
    return mPage->value();
}

} // namespace kovrida
