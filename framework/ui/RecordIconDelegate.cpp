#include "framework/ui/RecordIconDelegate.h"

#include "framework/ui/RecordListModel.h"

namespace kovrida {

RecordIconDelegate::RecordIconDelegate(const RecordListModel &model, QIcon icon, RecordFilter shows, QObject *parent)
    : QStyledItemDelegate(parent), mModel(model), mIcon(std::move(icon)), mShows(std::move(shows))
{
}

bool RecordIconDelegate::shows(int row) const
{
    return row >= 0 && row < mModel.rows() && mShows(mModel.record(row));
}

void RecordIconDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!shows(index.row()))
        return;
    option->icon = mIcon;
    option->features |= QStyleOptionViewItem::HasDecoration;
}

} // namespace kovrida

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace kovrida {

namespace {
constexpr int kIconSize = 16;
const QColor kFlagColour(220, 0, 0);
const QColor kPostedColour(0, 128, 0);
} // namespace

QIcon cancelIcon()
{
    return QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton);
}

QIcon flagIcon()
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(3, 1, 3, kIconSize - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFlagColour);
    painter.drawPolygon(QPolygon({QPoint(4, 1), QPoint(14, 4), QPoint(4, 8)}));
    return QIcon(pixmap);
}

QIcon postedIcon()
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPostedColour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygon({QPoint(2, 8), QPoint(6, 12), QPoint(14, 3)}));
    return QIcon(pixmap);
}

} // namespace kovrida
