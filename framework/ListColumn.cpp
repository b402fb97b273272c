/*
 * Builds a list cell's text through the column's picture, from the column's text function or else
 * from its field.
 */
#include "framework/ListColumn.h"

#include "framework/DisplayPicture.h"
#include "framework/FieldText.h"

namespace kovrida {

QString listCellText(const ListColumn &column, int field, const DisplayPicture &picture, const Record &record)
{
    const QString text = column.text ? picture.format(column.text(record)) : formatField(record, field, picture);
    // Only text pictures keep their padding blanks; a number padded to "   12.50" shows as
    // "12.50".
    return picture.kind() == DisplayPicture::Kind::Text ? text : text.trimmed();
}

} // namespace kovrida
