/*
 * Turns one key of a TableDef into a list of components (field index, descending flag, case rule)
 * when constructed, and uses that list to compare records, fill or copy key values, and pick the
 * key that identifies records. compare reads the variant a record holds while setOutermost and
 * copy go by the field's ValueKind, so records must carry values of the kind their fields declare.
 */
#include "store/KeyOrder.h"

#include "store/RussianCollation.h"

#include <limits>

namespace kovrida {

namespace {

template <typename T>
int compareValues(const T &a, const T &b)
{
    // Uses only operator<, so two NaN reals compare as equal and give 0.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// No text a field holds comes after this one: Windows-1251 cannot write the character, and the
// Russian order puts such characters after all others.
const QString kAfterEveryText(QChar(0xFFFF));

} // namespace

KeyOrder::KeyOrder(const TableDef &table, int key)
    : mTable(&table), mKey(key)
{
    // at() throws std::out_of_range for a key index outside the table's keys.
    for (const KeyComponent &component : table.keys.at(static_cast<std::size_t>(key)).components)
        mComponents.push_back({table.fieldIndex(component.field), component.descending, table.ignoresCase(component.field)});
}

int KeyOrder::compare(const Record &a, const Record &b, int components) const
{
    for (int c = 0; c < components && c < componentCount(); ++c) {
        const Component &component = mComponents[static_cast<std::size_t>(c)];
        const Record::Value &x = a.value(component.field);
        const Record::Value &y = b.value(component.field);
        int order = 0;
        // The kind is taken from `a`; `b` must hold the same alternative, or std::get throws
        // std::bad_variant_access. A value of none of these kinds leaves order at 0.
        if (const auto *text = std::get_if<QString>(&x)) {
            order = compareRussian(text->toStdString(), std::get<QString>(y).toStdString(),
                                   component.ignoreCase ? CaseRule::Insensitive : CaseRule::Sensitive);
        } else if (const auto *whole = std::get_if<std::int64_t>(&x)) {
            order = compareValues(*whole, std::get<std::int64_t>(y));
        } else if (const auto *real = std::get_if<double>(&x)) {
            order = compareValues(*real, std::get<double>(y));
        } else if (const auto *bytes = std::get_if<QByteArray>(&x)) {
            order = compareValues(*bytes, std::get<QByteArray>(y));
        }
        if (order != 0)
            return component.descending ? -order : order;
    }
    return 0;
}

void KeyOrder::setOutermost(Record &record, int first, bool after) const
{
    for (int c = first; c < componentCount(); ++c) {
        const Component &component = mComponents[static_cast<std::size_t>(c)];
        // On a descending component the lowest value sorts last, so after=true picks the lowest
        // there; an ascending component with after=false also gets the lowest.
        const bool highest = after != component.descending;
        switch (valueKind(mTable->fields[static_cast<std::size_t>(component.field)])) {
        case ValueKind::Integer:
            record.setInteger(component.field, highest ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min());
            break;
        case ValueKind::Real:
            record.setReal(component.field, highest ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
            break;
        case ValueKind::Text:
            record.setText(component.field, highest ? kAfterEveryText : QString());
            break;
        // Byte and valueless components are left as the record holds them.
        case ValueKind::Bytes:
        case ValueKind::None:
            break;
        }
    }
}

void KeyOrder::copy(const Record &from, Record &to, int components) const
{
    for (int c = 0; c < components && c < componentCount(); ++c) {
        const int field = mComponents[static_cast<std::size_t>(c)].field;
        switch (valueKind(mTable->fields[static_cast<std::size_t>(field)])) {
        case ValueKind::Integer: to.setInteger(field, from.integer(field)); break;
        case ValueKind::Real: to.setReal(field, from.real(field)); break;
        case ValueKind::Text: to.setText(field, from.text(field)); break;
        case ValueKind::Bytes: to.setBytes(field, from.bytes(field)); break;
        case ValueKind::None: break;
        }
    }
}

int KeyOrder::firstTextComponent() const
{
    for (int c = 0; c < componentCount(); ++c)
        if (valueKind(mTable->fields[static_cast<std::size_t>(componentField(c))]) == ValueKind::Text)
            return c;
    return -1;
}

int KeyOrder::identityKey(const TableDef &table)
{
    // A primary key wins wherever it stands: keys [Unique, Primary] give 1, [Unique, Unique] give
    // 0, and no flagged key gives -1.
    int firstUnique = -1;
    for (std::size_t k = 0; k < table.keys.size(); ++k) {
        if (table.keys[k].has(Primary))
            return static_cast<int>(k);
        if (firstUnique < 0 && table.keys[k].has(Unique))
            firstUnique = static_cast<int>(k);
    }
    return firstUnique;
}

} // namespace kovrida
