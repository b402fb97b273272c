#include "output/ui/PageSelectionDialog.h"

#include "framework/MessageRequests.h"
#include "output/PageSelection.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrida {

PageSelectionDialog::PageSelectionDialog(int pageCount, MessageBox &box, QWidget *parent)
    : QDialog(parent),
      mPageCount(pageCount),
      mBox(box),
      mText(new QLineEdit(this)),
      mOdd(new QCheckBox(QStringLiteral("Нечетные (1, 3, 5, ...)"), this)),
      mEven(new QCheckBox(QStringLiteral("Четные (2, 4, 6, ...)"), this))
{
    setWindowTitle(QStringLiteral("Страницы для печати"));
    mText->setObjectName(QStringLiteral("pages"));
    mText->setPlaceholderText(QStringLiteral("например, 2-5 или 2,6,9"));
    mOdd->setObjectName(QStringLiteral("odd"));
    mEven->setObjectName(QStringLiteral("even"));

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto *reset = new QPushButton(QStringLiteral("&Сброс"), this);
    reset->setObjectName(QStringLiteral("reset"));
    auto *cancel = new QPushButton(QStringLiteral("&Отменить"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &PageSelectionDialog::takePages);
    connect(reset, &QPushButton::clicked, this, &PageSelectionDialog::reset);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(reset);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Диапазон (2-5) или список (2,6,9) страниц:"), this));
    layout->addWidget(mText);
    layout->addWidget(mOdd);
    layout->addWidget(mEven);
    layout->addLayout(buttons);
    mText->setFocus();
}

void PageSelectionDialog::takePages()
{
    const auto chosen = selectedPages({mText->text(), mOdd->isChecked(), mEven->isChecked()}, mPageCount);
    if (const auto *error = std::get_if<PageSelectionError>(&chosen)) {
        mBox.show(noticeRequest(error->message, MessageIcon::Warning));
        mText->setFocus();
        return;
    }
    mPages = std::get<QList<int>>(chosen);
    accept();
}

void PageSelectionDialog::reset()
{
    mText->clear();
    mOdd->setChecked(false);
    mEven->setChecked(false);
    mText->setFocus();
}

} // namespace kovrida
