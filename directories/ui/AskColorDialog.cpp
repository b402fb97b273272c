#include "directories/ui/AskColorDialog.h"

#include "framework/MarkerPalette.h"
#include "framework/ui/HelpViewer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kovrida {

namespace {

constexpr int kRegionSide = 28;
constexpr int kRegionsInRow = 6;

QString regionName(int marker)
{
    return QStringLiteral("marker%1").arg(marker);
}

} // namespace

AskColorDialog::AskColorDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Выбор цветового маркера"));
    auto *tabs = new QTabWidget(this);
    auto *page = new QWidget(tabs);
    auto *grid = new QGridLayout(page);
    for (int marker = 1; marker <= kMarkerColours; ++marker)
        grid->addWidget(addRegion(marker), (marker - 1) / kRegionsInRow, (marker - 1) % kRegionsInRow);
    QToolButton *none = addRegion(0);
    none->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    none->setToolTip(QStringLiteral("Без маркера"));
    grid->addWidget(none, (kMarkerColours - 1) / kRegionsInRow, kRegionsInRow - 1);
    tabs->addTab(page, QStringLiteral(" &Укажите цвет маркера"));

    auto *cancel = new QPushButton(QStringLiteral("Отменить"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    installHelp(this, QStringLiteral("AskColor.htm"));
}

QToolButton *AskColorDialog::addRegion(int marker)
{
    auto *region = new QToolButton(this);
    region->setObjectName(regionName(marker));
    region->setAutoRaise(true); // raised while the mouse is over it
    region->setIconSize(QSize(kRegionSide, kRegionSide));
    if (const auto colour = markerColour(marker)) {
        QPixmap swatch(kRegionSide, kRegionSide);
        swatch.fill(*colour);
        region->setIcon(QIcon(swatch));
    }
    connect(region, &QToolButton::clicked, this, [this, marker] {
        mChosen = marker;
        accept();
    });
    return region;
}

std::optional<int> askColor(QWidget *parent)
{
    AskColorDialog dialog(parent);
    dialog.exec();
    return dialog.chosen();
}

} // namespace kovrida
