#pragma once

#include "store/Field.h"

#include <QStyledItemDelegate>

namespace kovrida {

class RecordListModel;

// Draws a cell of a list as a solid box in the colour of the marker its record holds in `field`
// (the colour marker palette); a record without a marker leaves the cell as it is.
class MarkerCellDelegate : public QStyledItemDelegate {
public:
    MarkerCellDelegate(const RecordListModel &model, Field field, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const RecordListModel &mModel;
    Field mField;
};

} // namespace kovrida
