#include "store/Record.h"

#include "store/CountText.h"
#include "store/Cp1251.h"
#include "store/Dictionary.h"

#include <limits>
#include <stdexcept>

namespace kovrida {

namespace {

struct IntegerRange {
    std::int64_t min;
    std::int64_t max;
};

IntegerRange integerRange(FieldType type)
{
    switch (type) {
    case FieldType::Byte: return {0, std::numeric_limits<std::uint8_t>::max()};
    case FieldType::Short: return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
    case FieldType::UShort: return {0, std::numeric_limits<std::uint16_t>::max()};
    case FieldType::ULong: return {0, std::numeric_limits<std::uint32_t>::max()};
    default: return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    }
}

// Characters a text field holds: STRING(n) n, PSTRING(n) and CSTRING(n) n - 1 (length byte or terminator).
int textCapacity(const FieldDef &field)
{
    return field.type == FieldType::String || field.type == FieldType::Memo ? field.size : field.size - 1;
}

QString clipTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return end == text.size() ? text : text.left(end);
}

std::int64_t powerOfTen(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

ValueKind valueKind(const FieldDef &field)
{
    switch (field.type) {
    case FieldType::Group: return ValueKind::None;
    case FieldType::Real: return ValueKind::Real;
    case FieldType::String:
    case FieldType::PString:
    case FieldType::CString: return ValueKind::Text;
    case FieldType::Memo: return field.binary ? ValueKind::Bytes : ValueKind::Text;
    case FieldType::Blob: return ValueKind::Bytes;
    default: return ValueKind::Integer;
    }
}

Record::Record(const TableDef &def)
    : mDef(&def), mTable(tableNumber(def)), mValues(def.fields.size())
{
    clear();
}

int Record::fieldNamed(std::string_view name) const
{
    const int index = mDef->fieldIndex(name);
    if (index < 0)
        throw std::logic_error("table " + std::string(mDef->label) + " has no field " + std::string(name));
    return index;
}

std::string Record::foreignField(Field field) const
{
    const auto &tables = allTables();
    const std::string owner = field.table >= 0 && field.table < static_cast<int>(tables.size())
                                  ? std::string(tables[static_cast<std::size_t>(field.table)]->prefix)
                                  : std::string("?");
    return "field " + owner + ':' + std::string(field.name) + " is not one of table " + std::string(mDef->label);
}

void Record::clear()
{
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        switch (valueKind(mDef->fields[i])) {
        case ValueKind::None: mValues[i] = std::monostate(); break;
        case ValueKind::Integer: mValues[i] = std::int64_t(0); break;
        case ValueKind::Real: mValues[i] = 0.0; break;
        case ValueKind::Text: mValues[i] = QString(); break;
        case ValueKind::Bytes: mValues[i] = QByteArray(); break;
        }
    }
}

template <typename T>
T &Record::slot(int field)
{
    auto *value = std::get_if<T>(&mValues.at(static_cast<std::size_t>(field)));
    if (!value)
        throw std::logic_error("field " + mDef->qualified(mDef->fields[static_cast<std::size_t>(field)].name) + " holds another kind of value");
    return *value;
}

template <typename T>
const T &Record::slot(int field) const
{
    return const_cast<Record *>(this)->slot<T>(field);
}

std::int64_t Record::integer(int field) const { return slot<std::int64_t>(field); }
void Record::setInteger(int field, std::int64_t value) { slot<std::int64_t>(field) = value; }
double Record::real(int field) const { return slot<double>(field); }
void Record::setReal(int field, double value) { slot<double>(field) = value; }
QString Record::text(int field) const { return slot<QString>(field); }
QByteArray Record::bytes(int field) const { return slot<QByteArray>(field); }
void Record::setBytes(int field, const QByteArray &value) { slot<QByteArray>(field) = value; }

void Record::setText(int field, const QString &value)
{
    const bool memo = mDef->fields.at(static_cast<std::size_t>(field)).type == FieldType::Memo;
    slot<QString>(field) = memo ? value : clipTrailingBlanks(value);
}

Decimal Record::decimal(int field) const
{
    return Decimal(slot<std::int64_t>(field), mDef->fields.at(static_cast<std::size_t>(field)).places);
}

void Record::setDecimal(int field, Decimal value)
{
    const int places = mDef->fields.at(static_cast<std::size_t>(field)).places;
    auto exact = value.withPlaces(places);
    if (!exact)
        throw std::logic_error("value " + value.toString() + " has more places than field " + mDef->qualified(mDef->fields[static_cast<std::size_t>(field)].name));
    slot<std::int64_t>(field) = exact->units();
}

QString Record::valueText(int field) const
{
    const FieldDef &def = mDef->fields.at(static_cast<std::size_t>(field));
    switch (valueKind(def)) {
    case ValueKind::None: return QString();
    case ValueKind::Integer:
        return def.type == FieldType::Decimal ? QString::fromStdString(decimal(field).toString()) : QString::number(integer(field));
    case ValueKind::Real: return QString::number(real(field), 'g', 15);
    case ValueKind::Text: return text(field);
    case ValueKind::Bytes: return QString::fromLatin1(bytes(field).toHex());
    }
    return QString();
}

std::optional<QString> Record::setValueText(int field, const QString &text)
{
    const FieldDef &def = mDef->fields.at(static_cast<std::size_t>(field));
    const QString label = QString::fromStdString(mDef->qualified(def.name));
    switch (valueKind(def)) {
    case ValueKind::None:
        return QStringLiteral("Поле %1 - группа полей, значения не имеет").arg(label);
    case ValueKind::Integer: {
        if (def.type == FieldType::Decimal) {
            auto value = Decimal::parse(text.toStdString(), def.places);
            if (!value)
                return QStringLiteral("Поле %1: \"%2\" - не число с %3 знаками после точки").arg(label, text).arg(def.places);
            setDecimal(field, *value);
            return std::nullopt;
        }
        bool ok = false;
        const qlonglong value = text.trimmed().toLongLong(&ok);
        if (!ok)
            return QStringLiteral("Поле %1: \"%2\" - не целое число").arg(label, text);
        setInteger(field, value);
        return std::nullopt;
    }
    case ValueKind::Real: {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (!ok)
            return QStringLiteral("Поле %1: \"%2\" - не число").arg(label, text);
        setReal(field, value);
        return std::nullopt;
    }
    case ValueKind::Text:
        setText(field, text);
        return std::nullopt;
    case ValueKind::Bytes: {
        const QByteArray hex = text.toLatin1();
        const QByteArray bytes = QByteArray::fromHex(hex);
        if (bytes.toHex() != hex.toLower())
            return QStringLiteral("Поле %1: ожидаются байты в шестнадцатеричной записи").arg(label);
        setBytes(field, bytes);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

QString BadValue::describe(const QString &fieldName) const
{
    return QStringLiteral("Значение поля ") + fieldName + u' ' + problem;
}

QString BadValue::describeByName(const TableDef &table) const
{
    const std::string_view name = table.fields.at(static_cast<std::size_t>(field)).name;
    return describe(QStringLiteral("%1 таблицы %2").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                                       QString::fromUtf8(table.label.data(), static_cast<qsizetype>(table.label.size()))));
}

std::optional<BadValue> Record::badValue() const
{
    for (int i = 0; i < fieldCount(); ++i) {
        const FieldDef &def = mDef->fields[static_cast<std::size_t>(i)];
        switch (valueKind(def)) {
        case ValueKind::Integer:
            if (def.type == FieldType::Decimal) {
                const std::int64_t limit = powerOfTen(def.size);
                if (integer(i) <= -limit || integer(i) >= limit)
                    return BadValue{i, QStringLiteral("(%1) не помещается в %2 цифр. Введите меньшее число.")
                                           .arg(QString::fromStdString(decimal(i).toString()))
                                           .arg(def.size)};
            } else {
                const IntegerRange range = integerRange(def.type);
                if (integer(i) < range.min || integer(i) > range.max)
                    return BadValue{i, QStringLiteral("(%1) вне допустимых пределов. Введите число от %2 до %3.")
                                           .arg(countText(integer(i)), countText(range.min), countText(range.max))};
            }
            break;
        case ValueKind::Text: {
            const QString value = text(i);
            const qsizetype bad = firstNonCp1251(value);
            if (bad >= 0)
                return BadValue{i, QStringLiteral("содержит символ «%1», которого нет в кодировке Windows-1251. "
                                                  "Удалите его или замените.")
                                       .arg(value.mid(bad, value.at(bad).isHighSurrogate() ? 2 : 1))};
            if (value.size() > textCapacity(def))
                return BadValue{i, QStringLiteral("длиннее допустимого: %1 символов при ширине %2. Сократите его до %2 символов.")
                                       .arg(countText(value.size()), countText(textCapacity(def)))};
            break;
        }
        case ValueKind::Bytes:
            if (def.type == FieldType::Memo && bytes(i).size() > def.size)
                return BadValue{i, QStringLiteral("длиннее допустимого: %1 байт при ширине %2. Сократите его.")
                                       .arg(countText(bytes(i).size()), countText(def.size))};
            break;
        case ValueKind::Real:
        case ValueKind::None:
            break;
        }
    }
    return std::nullopt;
}

std::optional<QString> Record::validate() const
{
    const auto bad = badValue();
    if (!bad)
        return std::nullopt;
    return bad->describeByName(*mDef);
}

bool Record::keyIsEmpty(const KeyDef &key) const
{
    for (const KeyComponent &component : key.components) {
        const Value &v = value(fieldNamed(component.field));
        const bool empty = std::visit([](const auto &x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return true;
            else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>)
                return x == 0;
            else
                return x.isEmpty();
        }, v);
        if (!empty)
            return false;
    }
    return true;
}

} // namespace kovrida
