#pragma once

#include <QList>
#include <QString>

#include <variant>

namespace kovrida {

// The pages a user picks for printing: a range "2-5", a list "2,6,9" (or both, "1-3,7"), blank for
// every page, narrowed to the odd or the even pages when one of those is ticked (both ticked: both).
struct PageSelection {
    QString pages;
    bool odd = false;
    bool even = false;
};

// Why a selection cannot be printed, in words for the user.
struct PageSelectionError {
    QString message;
};

// The page numbers (from 1, ascending, each once) that `selection` picks out of `pageCount` pages,
// or why it picks none: text that is no page list, a page the report does not have, a range whose
// first page comes after its last, or a choice that leaves no page.
std::variant<QList<int>, PageSelectionError> selectedPages(const PageSelection &selection, int pageCount);

} // namespace kovrida
