#include "framework/ui/MarkerCellDelegate.h"

#include "framework/MarkerPalette.h"
#include "framework/ui/RecordListModel.h"

#include <QPainter>

namespace kovrida {

namespace {

// The box stands this far inside the cell, so that the grid and the highlight show around it.
constexpr int kBoxMargin = 2;

} // namespace

MarkerCellDelegate::MarkerCellDelegate(const RecordListModel &model, Field field, QObject *parent)
    : QStyledItemDelegate(parent), mModel(model), mField(field)
{
}

void MarkerCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const auto colour = markerColour(mModel.record(index.row()).integer(mField));
    if (!colour)
        return;
    painter->fillRect(option.rect.adjusted(kBoxMargin, kBoxMargin, -kBoxMargin, -kBoxMargin), *colour);
}

} // namespace kovrida
