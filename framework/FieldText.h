#pragma once

#include "framework/DisplayPicture.h"
#include "store/Record.h"

#include <QString>

namespace kovrida {

// A field of a record as a display picture takes it: integers (dates and times too) as whole
// numbers, decimal fields as Decimal, reals as double, text as text. Blobs and binary memos have no
// picture value and show as an empty text.
PictureValue fieldValue(const Record &record, int field);

// The field shown with the picture.
QString formatField(const Record &record, int field, const DisplayPicture &picture);

// Puts a value into the field. False, leaving the field as it was, when the value does not go into
// a field of its type: a fraction into a whole number, more decimals than the field has (a value is
// never rounded on the way in), a text that is not a number into a number field.
bool setFieldValue(Record &record, int field, const PictureValue &value);

// Reads what the user typed through the picture into the field: false when the text does not read
// with the picture (see DisplayPicture::parse) or does not go into the field.
bool setFieldText(Record &record, int field, const DisplayPicture &picture, const QString &text);

} // namespace kovrida
