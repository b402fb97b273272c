#include "output/PageSelection.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace kovrida {

namespace {

struct PageRange {
    int first = 0;
    int last = 0;
};

// One piece of the list: "7" or "2-5" (blanks allowed around the numbers).
std::optional<PageRange> parsePiece(const QString &piece)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(\d{1,6})\s*(?:-\s*(\d{1,6})\s*)?$)"));
    const QRegularExpressionMatch match = pattern.match(piece);
    if (!match.hasMatch())
        return std::nullopt;
    const int first = match.captured(1).toInt();
    const int last = match.hasCaptured(2) ? match.captured(2).toInt() : first;
    return PageRange{first, last};
}

std::optional<PageSelectionError> checkRange(const PageRange &range, const QString &piece, int pageCount)
{
    if (range.first > range.last)
        return PageSelectionError{QStringLiteral("В диапазоне \"") + piece.trimmed() +
                                  QStringLiteral("\" первая страница больше последней !")};
    if (range.first < 1 || range.last > pageCount) {
        const int wrong = range.first < 1 ? range.first : range.last;
        return PageSelectionError{QStringLiteral("В отчете нет страницы ") + QString::number(wrong) +
                                  QStringLiteral(" (всего страниц: ") + QString::number(pageCount) +
                                  QStringLiteral(") !")};
    }
    return std::nullopt;
}

bool passesParity(int page, const PageSelection &selection)
{
    if (selection.odd == selection.even)
        return true;
    return selection.odd ? page % 2 == 1 : page % 2 == 0;
}

} // namespace

std::variant<QList<int>, PageSelectionError> selectedPages(const PageSelection &selection, int pageCount)
{
    QList<bool> picked(pageCount + 1, selection.pages.trimmed().isEmpty());
    if (!selection.pages.trimmed().isEmpty()) {
        for (const QString &piece : selection.pages.split(u',')) {
            const std::optional<PageRange> range = parsePiece(piece);
            if (!range)
                return PageSelectionError{QStringLiteral("Неверно указаны страницы: \"") + piece.trimmed() +
                                          QStringLiteral("\". Укажите диапазон (2-5) или список (2,6,9) !")};
            if (const std::optional<PageSelectionError> error = checkRange(*range, piece, pageCount))
                return *error;
            std::fill(picked.begin() + range->first, picked.begin() + range->last + 1, true);
        }
    }
    QList<int> pages;
    for (int page = 1; page <= pageCount; ++page) {
        if (picked[page] && passesParity(page, selection))
            pages << page;
    }
    if (pages.isEmpty())
        return PageSelectionError{QStringLiteral("Нет страниц для печати среди выбранных !")};
    return pages;
}

} // namespace kovrida
