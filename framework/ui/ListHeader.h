#pragma once

#include <QHeaderView>

#include <map>

namespace kovrida {

// The column headers of a list whose header texts may each have a palette colour of their own.
class ListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit ListHeader(QWidget *parent = nullptr);

    // The palette colour of the header text of a column; 0 = the list's own.
    int textColour(int column) const;
    void setTextColour(int column, int colour);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;

private:
    std::map<int, int> mColours; // by column, only the coloured ones
};

} // namespace kovrida
