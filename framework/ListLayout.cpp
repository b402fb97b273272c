/*
 * Converts a list's column layout to and from the text kept in the list-format file, and keeps
 * fixed columns as a leading run. The text is the mark followed by one entry per column, joined by
 * semicolons: for three columns, "L1;0:120:1:0;2:80;1:0" fixes column 0 at width 120, shows column
 * 2 at 80 and hides column 1. fromText rejects the whole text on any faulty entry, so a caller
 * gets either a usable layout or nothing.
 */
#include "framework/ListLayout.h"

#include "framework/MarkerPalette.h"

#include <QStringList>

#include <set>

namespace kovrida {

namespace {

// Marks the layouts this program writes, so a text of another kind is never taken for one.
const QString kLayoutMark = QStringLiteral("L1");
const QChar kColumnSeparator = u';';
const QChar kWidthSeparator = u':';

// A column is written as "column:width", followed by ":fixed:header colour" when either is set.
constexpr qsizetype kPlainParts = 2;
constexpr qsizetype kDecoratedParts = 4;

std::optional<ColumnPlace> columnFromText(const QString &text, int columnCount)
{
    const QStringList parts = text.split(kWidthSeparator);
    if (parts.size() != kPlainParts && parts.size() != kDecoratedParts)
        return std::nullopt;
    // Parts absent from the plain form count as read, so only the parts that are present can fail
    // to parse.
    bool read[kDecoratedParts] = {true, true, true, true};
    ColumnPlace place{parts[0].toInt(&read[0]), parts[1].toInt(&read[1])};
    int fixed = 0;
    if (parts.size() == kDecoratedParts) {
        fixed = parts[2].toInt(&read[2]);
        place.fixed = fixed == 1;
        place.headerColour = parts[3].toInt(&read[3]);
    }
    // A fixed flag other than 0 or 1, or a column outside 0..columnCount-1, rejects the entry;
    // "3:80" fails for three columns.
    if (!read[0] || !read[1] || !read[2] || !read[3] || place.column < 0 || place.column >= columnCount
        || place.width < 0 || place.width > kMaxColumnWidth || (fixed != 0 && fixed != 1) || place.headerColour < 0
        || place.headerColour > kMarkerColours)
        return std::nullopt;
    return place;
}

QString columnText(const ColumnPlace &place)
{
    QString text = QString::number(place.column) + kWidthSeparator + QString::number(place.width);
    // The last two parts are written only when they differ from their defaults, keeping one text
    // per layout: "2:80:0:0" reads, but is written back as "2:80".
    if (place.fixed || place.headerColour != 0)
        text += kWidthSeparator + QString::number(place.fixed ? 1 : 0) + kWidthSeparator + QString::number(place.headerColour);
    return text;
}

} // namespace

QString ListLayout::text() const
{
    QStringList parts{kLayoutMark};
    for (const ColumnPlace &place : columns)
        parts << columnText(place);
    return parts.join(kColumnSeparator);
}

void ListLayout::setFixed(std::size_t place, bool fixed)
{
    // With four columns, setFixed(1, true) fixes columns 0 and 1, and setFixed(2, false) frees
    // columns 2 and 3; a place past the end fixes all columns or frees none.
    for (std::size_t other = 0; other < columns.size(); ++other) {
        if (fixed ? other <= place : other >= place)
            columns[other].fixed = fixed;
    }
}

std::size_t ListLayout::fixedColumns() const
{
    std::size_t count = 0;
    // Counts only the leading run: the flags fixed, free, fixed give 1.
    while (count < columns.size() && columns[count].fixed)
        ++count;
    return count;
}

std::optional<ListLayout> ListLayout::fromText(const QString &text, int columnCount)
{
    const QStringList parts = text.split(kColumnSeparator);
    // The mark plus one entry per column must be present, so an empty text, or one written for
    // another column count, is rejected.
    if (parts.size() != columnCount + 1 || parts.front() != kLayoutMark)
        return std::nullopt;
    ListLayout layout;
    std::set<int> seen;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const auto place = columnFromText(parts[i], columnCount);
        // Together with the count and range checks, refusing a repeated column makes the entries a
        // reordering of 0..columnCount-1.
        if (!place || !seen.insert(place->column).second)
            return std::nullopt;
        layout.columns.push_back(*place);
    }
    // Frees every column after the leading fixed run, so fixed, free, fixed becomes fixed, free,
    // free.
    layout.setFixed(layout.fixedColumns(), false); // only the first columns can stay in place
    return layout;
}

} // namespace kovrida
