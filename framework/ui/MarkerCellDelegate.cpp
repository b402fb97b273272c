/*
 * Colours the cells of a row by the row's marker field. After the standard style options are set,
 * a row within the model's rows whose marker value has a colour gets that colour as both
 * background and highlight, so the colour stays visible on the selected row.
 */
#include "framework/ui/MarkerCellDelegate.h"

#include "framework/MarkerPalette.h"
#include "framework/ui/RecordListModel.h"

namespace kovrida {

MarkerCellDelegate::MarkerCellDelegate(const RecordListModel &model, Field marker, QObject *parent)
    : QStyledItemDelegate(parent), mModel(model), mMarker(marker)
{
}

void MarkerCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.row() < 0 || index.row() >= mModel.rows())
        return;
    if (const auto fill = markerColour(mModel.record(index.row()).integer(mMarker))) {
        option->backgroundBrush = *fill;
        option->palette.setColor(QPalette::Highlight, *fill);
    }
}

} // namespace kovrida
