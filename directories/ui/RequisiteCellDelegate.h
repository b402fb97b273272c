#pragma once

#include "directories/CounterpartyRules.h"

#include <QStyledItemDelegate>

#include <map>
#include <optional>

namespace kovrida {

// The colour of a requisite that fails its check, in the list's cells and in the card's fields; on
// the highlighted row of the list another one, to stand out from the highlight.
QColor requisiteFaultColour(bool selected = false);

// Draws the cells of the counterparty list over a RecordListModel of Clients: a requisite that
// fails its check in red (yellow on the highlighted row), the colour marker as a cell filled with
// its colour, and the black-list icon in the INN cell.
class RequisiteCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `checked` tells which column shows which requisite; `marker` and `inn` are the columns of the
    // colour marker and of the INN.
    RequisiteCellDelegate(std::map<int, Requisite> checked, int marker, int inn, QObject *parent = nullptr);

    // The colour the text of a cell is drawn in; nothing for the default one.
    std::optional<QColor> textColour(const QModelIndex &index, bool selected) const;
    // The colour a cell is filled with; nothing for the default background.
    std::optional<QColor> fillColour(const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    std::map<int, Requisite> mChecked;
    int mMarker;
    int mInn;
};

} // namespace kovrida
