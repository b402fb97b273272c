#pragma once

#include "store/Decimal.h"
#include "store/Field.h"
#include "store/TableDef.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kovrida {

// A value its field cannot hold: the field, and what is wrong and what to do about it, in Russian,
// as the words that follow the field's name ("содержит символ «中», которого нет в кодировке
// Windows-1251. Удалите его или замените.").
struct BadValue {
    int field = -1;
    QString problem;

    // "Значение поля " + `fieldName` + " " + the problem: `fieldName` as the user knows the field
    // ("«Наименование»").
    QString describe(const QString &fieldName) const;
    // The same for those who have no label for the field: its name in `table` ("PAY_1 таблицы Clients").
    QString describeByName(const TableDef &table) const;
};

// The record buffer of one table: a value for every field of its definition, attachments (memos and
// blobs) included. Integers, dates and times are integers; decimals are exact (Decimal); text has its
// trailing blanks clipped. Fields are reached by index, by the constants of "store/Fields.h"
// (PLA::DATEX: the index they carry, checked against the record's table) or, for names known only at
// run time, through fieldNamed(); asking for a field of the wrong kind or of another table, or by a name
// the table does not have, is a programming error and throws std::logic_error.
class Record {
public:
    explicit Record(const TableDef &def);

    const TableDef &def() const { return *mDef; }
    int fieldCount() const { return static_cast<int>(mValues.size()); }
    // Index of a field named only at run time ("PLA:DATEX" or "DATEX"); throws for an unknown name.
    int fieldNamed(std::string_view name) const;
    // Index of a field of this record's table; throws when the field belongs to another table.
    int field(Field field) const
    {
        if (field.table != mTable)
            throw std::logic_error(foreignField(field));
        return field.index;
    }

    // Every field zero or blank, every attachment empty.
    void clear();

    std::int64_t integer(int field) const;
    void setInteger(int field, std::int64_t value);
    double real(int field) const;
    void setReal(int field, double value);
    Decimal decimal(int field) const;
    void setDecimal(int field, Decimal value);
    QString text(int field) const;          // text fields and text memos
    void setText(int field, const QString &value);
    QByteArray bytes(int field) const;      // blobs and binary memos
    void setBytes(int field, const QByteArray &value);

    std::int64_t integer(Field field) const { return integer(this->field(field)); }
    void setInteger(Field field, std::int64_t value) { setInteger(this->field(field), value); }
    Decimal decimal(Field field) const { return decimal(this->field(field)); }
    void setDecimal(Field field, Decimal value) { setDecimal(this->field(field), value); }
    QString text(Field field) const { return text(this->field(field)); }
    void setText(Field field, const QString &value) { setText(this->field(field), value); }
    double real(Field field) const { return real(this->field(field)); }
    void setReal(Field field, double value) { setReal(this->field(field), value); }
    QByteArray bytes(Field field) const { return bytes(this->field(field)); }
    void setBytes(Field field, const QByteArray &value) { setBytes(this->field(field), value); }

    // The value as the command line shows it: numbers as digits ("1234.56" for decimals), text as it
    // is, blobs as hex. Sets a field from that form; returns an explanation when the text is not a
    // value of the field's type.
    QString valueText(int field) const;
    std::optional<QString> setValueText(int field, const QString &text);

    // The first value its field cannot hold (out of range, too wide, a character Windows-1251 cannot
    // write); nullopt when every value fits.
    std::optional<BadValue> badValue() const;
    // badValue() told by the field's name in the table (BadValue::describeByName).
    std::optional<QString> validate() const;

    // True when every component of the key is zero or blank (such a record is left out of opt keys).
    bool keyIsEmpty(const KeyDef &key) const;

    bool operator==(const Record &other) const { return mDef == other.mDef && mValues == other.mValues; }

    using Value = std::variant<std::monostate, std::int64_t, double, QString, QByteArray>;
    const Value &value(int field) const { return mValues.at(static_cast<std::size_t>(field)); }

private:
    std::string foreignField(Field field) const;

    template <typename T>
    T &slot(int field);
    template <typename T>
    const T &slot(int field) const;

    const TableDef *mDef;
    int mTable; // tableNumber() of the definition: the table of the Field constants that fit
    std::vector<Value> mValues;
};

// How a field of this type is held in a Record.
enum class ValueKind { None, Integer, Real, Text, Bytes };
ValueKind valueKind(const FieldDef &field);

} // namespace kovrida
