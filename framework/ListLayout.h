#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace kovrida {

// The widest a list column may be made; width 0 hides a column.
constexpr int kMaxColumnWidth = 600;

// One column of a list's layout: the column (its place in the list's own column list), its width,
// whether it stays in place when the list scrolls sideways, and the palette colour of its header text
// (0 = the list's own).
struct ColumnPlace {
    int column = 0;
    int width = 0;
    bool fixed = false;
    int headerColour = 0;
    bool operator==(const ColumnPlace &) const = default;
};

// How a list lays out its columns: every column of the list once, in the order they are shown.
struct ListLayout {
    std::vector<ColumnPlace> columns;
    bool operator==(const ListLayout &) const = default;

    // Fixes the column at `place` and every one before it, or lets it scroll with every one after it:
    // the fixed columns are always the first ones.
    void setFixed(std::size_t place, bool fixed);
    // How many columns, from the first, stay in place.
    std::size_t fixedColumns() const;

    // The form kept in the list-format file; equal layouts give equal texts.
    QString text() const;
    // The layout a text keeps, for a list of `columnCount` columns; nothing when the text is damaged
    // or is the layout of another list (another number of columns, a column twice, a width out of
    // 0..kMaxColumnWidth, a header colour out of the palette).
    static std::optional<ListLayout> fromText(const QString &text, int columnCount);
};

} // namespace kovrida
