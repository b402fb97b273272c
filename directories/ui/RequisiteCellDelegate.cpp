#include "directories/ui/RequisiteCellDelegate.h"

#include "framework/MarkerPalette.h"
#include "framework/ui/RecordListModel.h"
#include "store/Fields.h"

#include <QApplication>
#include <QStyle>

namespace kovrida {

namespace {

const QColor kFaultColour(255, 0, 0);
const QColor kSelectedFaultColour(255, 255, 0);

const Record *recordOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const RecordListModel *>(index.model());
    if (!model || index.row() >= model->rows())
        return nullptr;
    return &model->record(index.row());
}

} // namespace

QColor requisiteFaultColour(bool selected)
{
    return selected ? kSelectedFaultColour : kFaultColour;
}

RequisiteCellDelegate::RequisiteCellDelegate(std::map<int, Requisite> checked, int marker, int inn, QObject *parent)
    : QStyledItemDelegate(parent), mChecked(std::move(checked)), mMarker(marker), mInn(inn)
{
}

std::optional<QColor> RequisiteCellDelegate::textColour(const QModelIndex &index, bool selected) const
{
    const auto checked = mChecked.find(index.column());
    const Record *record = recordOf(index);
    if (checked == mChecked.end() || !record || !requisiteFault(*record, checked->second))
        return std::nullopt;
    return requisiteFaultColour(selected);
}

std::optional<QColor> RequisiteCellDelegate::fillColour(const QModelIndex &index) const
{
    const Record *record = recordOf(index);
    if (index.column() != mMarker || !record)
        return std::nullopt;
    return markerColour(record->integer(CLI::COLOR));
}

void RequisiteCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (const auto fault = textColour(index, false)) {
        option->palette.setColor(QPalette::Text, *fault);
        option->palette.setColor(QPalette::HighlightedText, *textColour(index, true));
    }
    if (const auto fill = fillColour(index)) {
        option->backgroundBrush = *fill;
        option->palette.setColor(QPalette::Highlight, *fill); // the marker keeps its colour when highlighted
    }
    const Record *record = recordOf(index);
    if (index.column() == mInn && record && record->integer(CLI::BLACKLIS) != 0) {
        option->icon = QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton);
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
}

} // namespace kovrida
