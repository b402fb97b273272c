/*
 * A horizontal header that holds a palette index per logical column in a map with only the
 * non-zero entries. The index is turned into a colour only when a section is drawn, through
 * initStyleOptionForIndex, so setTextColour just stores it and repaints.
 */
#include "framework/ui/ListHeader.h"

#include "framework/MarkerPalette.h"

#include <QStyleOptionHeader>

namespace kovrida {

ListHeader::ListHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("listHeader"));
}

int ListHeader::textColour(int column) const
{
    const auto coloured = mColours.find(column);
    return coloured == mColours.end() ? 0 : coloured->second;
}

void ListHeader::setTextColour(int column, int colour)
{
    // An unchanged colour skips the repaint. Setting 0 erases the entry, so the map holds only
    // coloured columns.
    if (colour == textColour(column))
        return;
    if (colour == 0)
        mColours.erase(column);
    else
        mColours[column] = colour;
    viewport()->update();
}

void ListHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // An index with no palette colour leaves the style's text colour.
    if (const auto colour = markerColour(textColour(logicalIndex)))
        option->palette.setColor(QPalette::ButtonText, *colour);
}

} // namespace kovrida
