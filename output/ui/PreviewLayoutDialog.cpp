#include "output/ui/PreviewLayoutDialog.h"

#include "framework/ui/DialogButtons.h"

#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kovrida {

namespace {

const QString kHelpTopic = QStringLiteral("Preview.htm");
// More pages than this on one screen are too small to read.
constexpr int kMostPagesOneWay = 6;

QSpinBox *pageCount(const QString &name, int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(1, kMostPagesOneWay);
    box->setValue(value);
    return box;
}

} // namespace

PreviewLayoutDialog::PreviewLayoutDialog(int across, int down, QWidget *parent)
    : QDialog(parent),
      mAcross(pageCount(QStringLiteral("across"), across, this)),
      mDown(pageCount(QStringLiteral("down"), down, this))
{
    setWindowTitle(QStringLiteral("Изменение отображения отчёта на экране"));
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("С лева направо"), mAcross);
    fields->addRow(QStringLiteral("С верху вниз"), mDown);
    const DialogButtons buttons(this, kHelpTopic);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons.row);
}

int PreviewLayoutDialog::across() const
{
    return mAcross->value();
}

int PreviewLayoutDialog::down() const
{
    return mDown->value();
}

} // namespace kovrida
