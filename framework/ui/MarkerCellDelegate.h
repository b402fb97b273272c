#pragma once

#include "store/Field.h"

#include <QStyledItemDelegate>

namespace kovrida {

class RecordListModel;

// Fills a list cell with the colour marker of the row's record (the field `marker`, 0..17, drawn
// as the colour marker palette says; no fill for 0), also while the row is highlighted.
class MarkerCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    MarkerCellDelegate(const RecordListModel &model, Field marker, QObject *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    const RecordListModel &mModel;
    Field mMarker;
};

} // namespace kovrida
