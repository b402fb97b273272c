#pragma once

#include "framework/ListAppearance.h"
#include "framework/ListLayout.h"

#include <optional>

namespace kovrida {

class Session;

// What a list opens with: its column layout and its appearance.
struct ListFormat {
    ListLayout layout;
    ListAppearance appearance;
};

// The layouts and appearance of the lists kept for the user in the list-format file, one record per
// list identifier ("BrwPlat"). Each list passes the layout it was designed with: a record kept for
// another design (a new version of the program, or a layout that does not fit the list) gives way
// to it.
class ListFormats {
public:
    explicit ListFormats(Session &session);

    // The format a list opens with, creating or mending its record on the way. When the file cannot
    // be read or written the list still gets its designed layout.
    ListFormat restore(const QString &list, const ListLayout &designed, int columnCount);
    // Keeps the layout a list has when it closes; false when it could not be written.
    bool saveLayout(const QString &list, const ListLayout &current);
    // The appearance kept for a list; nothing when its record cannot be read.
    std::optional<ListAppearance> appearance(const QString &list);
    // Keeps a list's appearance; false when it could not be written.
    bool saveAppearance(const QString &list, const ListAppearance &appearance);

private:
    Session &mSession;
};

} // namespace kovrida
