#include "framework/ListLayout.h"

#include <QStringList>

#include <set>

namespace kovrida {

namespace {

// Marks the layouts this program writes, so a text of another kind is never taken for one.
const QString kLayoutMark = QStringLiteral("L1");
const QChar kColumnSeparator = u';';
const QChar kWidthSeparator = u':';

std::optional<ColumnPlace> columnFromText(const QString &text, int columnCount)
{
    const QStringList parts = text.split(kWidthSeparator);
    if (parts.size() != 2)
        return std::nullopt;
    bool columnRead = false;
    bool widthRead = false;
    const ColumnPlace place{parts[0].toInt(&columnRead), parts[1].toInt(&widthRead)};
    if (!columnRead || !widthRead || place.column < 0 || place.column >= columnCount || place.width < 0
        || place.width > kMaxColumnWidth)
        return std::nullopt;
    return place;
}

} // namespace

QString ListLayout::text() const
{
    QStringList parts{kLayoutMark};
    for (const ColumnPlace &place : columns)
        parts << QString::number(place.column) + kWidthSeparator + QString::number(place.width);
    return parts.join(kColumnSeparator);
}

std::optional<ListLayout> ListLayout::fromText(const QString &text, int columnCount)
{
    const QStringList parts = text.split(kColumnSeparator);
    if (parts.size() != columnCount + 1 || parts.front() != kLayoutMark)
        return std::nullopt;
    ListLayout layout;
    std::set<int> seen;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const auto place = columnFromText(parts[i], columnCount);
        if (!place || !seen.insert(place->column).second)
            return std::nullopt;
        layout.columns.push_back(*place);
    }
    return layout;
}

} // namespace kovrida
