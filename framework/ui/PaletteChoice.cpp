#include "framework/ui/PaletteChoice.h"

#include "framework/MarkerPalette.h"

#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace kovrida {

namespace {

constexpr int kSwatchSize = 14;
const QColor kSwatchFrame(128, 128, 128);

} // namespace

QIcon paletteSwatch(const QColor &colour)
{
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(kSwatchFrame);
    QPixmap inner(kSwatchSize - 2, kSwatchSize - 2);
    inner.fill(colour);
    QPainter(&pixmap).drawPixmap(1, 1, inner);
    return QIcon(pixmap);
}

QComboBox *paletteBox(const QString &none, const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItem(none);
    for (int index = 1; index <= kMarkerColours; ++index)
        box->addItem(paletteSwatch(*markerColour(index)), QString::number(index));
    return box;
}

std::optional<int> askPaletteColour(const QString &none, int current, const QPoint &at, QWidget *parent)
{
    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("paletteColours"));
    for (int index = 0; index <= kMarkerColours; ++index) {
        QAction *item = index == 0 ? menu.addAction(none) : menu.addAction(paletteSwatch(*markerColour(index)), QString::number(index));
        item->setData(index);
        item->setCheckable(true);
        item->setChecked(index == current);
        if (index == current)
            menu.setActiveAction(item);
    }
    const QAction *chosen = menu.exec(at);
    if (!chosen)
        return std::nullopt;
    return chosen->data().toInt();
}

} // namespace kovrida
