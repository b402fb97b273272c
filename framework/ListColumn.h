#pragma once

#include "framework/KeyRange.h"
#include "store/Field.h"

#include <QString>

#include <functional>
#include <optional>

namespace kovrida {

class Record;

// One column of a list: its heading, the field it shows (or a function that makes its text from
// the record, for values looked up or computed), the display picture and the width in pixels
// (0 hides the column).
struct ListColumn {
    QString caption;
    std::optional<Field> field;                      // VID::NAME; none when `text` is given
    QString picture;                                 // "@s80", "@d6.b", "n-17.2b"
    int width = 0;
    std::function<QString(const Record &)> text = {}; // the column's text before the picture cuts it
};

class DisplayPicture;

// The text a column shows for `record` through `picture` (the column's, read once by the caller):
// numbers, dates and times without the blanks that pad them to their width.
QString listCellText(const ListColumn &column, int field, const DisplayPicture &picture, const Record &record);

} // namespace kovrida
