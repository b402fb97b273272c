#include "framework/FieldText.h"

#include <cmath>

namespace kovrida {

namespace {

std::optional<Decimal> asDecimal(const PictureValue &value, int places)
{
    if (const auto *whole = std::get_if<std::int64_t>(&value))
        return Decimal(*whole, 0).withPlaces(places);
    if (const auto *decimal = std::get_if<Decimal>(&value))
        return decimal->withPlaces(places);
    if (const auto *text = std::get_if<QString>(&value))
        return Decimal::parse(text->toStdString(), places);
    return std::nullopt;
}

std::optional<std::int64_t> asWhole(const PictureValue &value)
{
    const auto decimal = asDecimal(value, 0);
    return decimal ? std::optional(decimal->units()) : std::nullopt;
}

std::optional<double> asReal(const PictureValue &value)
{
    if (const auto *real = std::get_if<double>(&value))
        return *real;
    if (const auto *decimal = std::get_if<Decimal>(&value))
        return static_cast<double>(decimal->units()) / std::pow(10.0, decimal->places());
    if (const auto *whole = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*whole);
    bool ok = false;
    const double real = std::get<QString>(value).trimmed().toDouble(&ok);
    return ok && std::isfinite(real) ? std::optional(real) : std::nullopt;
}

} // namespace

PictureValue fieldValue(const Record &record, int field)
{
    const FieldDef &def = record.def().fields.at(static_cast<std::size_t>(field));
    switch (valueKind(def)) {
    case ValueKind::Integer:
        if (def.type == FieldType::Decimal)
            return record.decimal(field);
        return record.integer(field);
    case ValueKind::Real: return record.real(field);
    case ValueKind::Text: return record.text(field);
    case ValueKind::Bytes:
    case ValueKind::None: break;
    }
    return QString();
}

QString formatField(const Record &record, int field, const DisplayPicture &picture)
{
    return picture.format(fieldValue(record, field));
}

bool setFieldValue(Record &record, int field, const PictureValue &value)
{
    const FieldDef &def = record.def().fields.at(static_cast<std::size_t>(field));
    switch (valueKind(def)) {
    case ValueKind::Integer:
        if (def.type == FieldType::Decimal) {
            const auto decimal = asDecimal(value, def.places);
            if (decimal)
                record.setDecimal(field, *decimal);
            return decimal.has_value();
        } else {
            const auto whole = asWhole(value);
            if (whole)
                record.setInteger(field, *whole);
            return whole.has_value();
        }
    case ValueKind::Real: {
        const auto real = asReal(value);
        if (real)
            record.setReal(field, *real);
        return real.has_value();
    }
    case ValueKind::Text:
        record.setText(field, plainText(value));
        return true;
    case ValueKind::Bytes:
    case ValueKind::None: break;
    }
    return false;
}

bool setFieldText(Record &record, int field, const DisplayPicture &picture, const QString &text)
{
    const auto value = picture.parse(text);
    return value && setFieldValue(record, field, *value);
}

} // namespace kovrida
