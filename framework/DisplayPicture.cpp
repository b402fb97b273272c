#include "framework/DisplayPicture.h"

#include "framework/DateRefusal.h"
#include "store/Dates.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kovrida {

namespace {

constexpr int kDayMonthYearStyle = 6;
constexpr int kDateWidth = 10;
constexpr int kHoursMinutesStyle = 1;
constexpr int kHoursMinutesSecondsStyle = 4;
constexpr int kHoursMinutesWidth = 5;
constexpr int kHoursMinutesSecondsWidth = 8;
constexpr int kDigitGroup = 3;
constexpr int kMaxPlaces = 18;      // what a Decimal holds
constexpr int kMaxWidth = 1000;     // no picture is wider; keeps the width arithmetic small
constexpr char16_t kDefaultDateSeparator = u'/';
constexpr double kLargestUnits = 9.0e18; // a real number scaled to units must stay below this

struct Digits {
    int value = 0;
    qsizetype count = 0;
};

// The decimal digits at the front of `text`.
Digits leadingDigits(QStringView text)
{
    Digits digits;
    while (digits.count < text.size() && text[digits.count].isDigit() && digits.value <= kMaxWidth) {
        digits.value = digits.value * 10 + text[digits.count].digitValue();
        ++digits.count;
    }
    return digits;
}

bool isLetter(QChar c, char16_t lower)
{
    return c.toLower() == QChar(lower);
}

std::int64_t powerOfTen(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The value with `places` decimals, rounded half away from zero when it has more; nullopt when it
// is not a number or too large.
std::optional<Decimal> roundTo(const Decimal &value, int places)
{
    if (value.places() <= places)
        return value.withPlaces(places);
    const std::int64_t divisor = powerOfTen(value.places() - places);
    std::int64_t units = value.units() / divisor;
    const std::int64_t remainder = value.units() % divisor;
    if (2 * std::abs(remainder) >= divisor)
        units += value.units() < 0 ? -1 : 1;
    return Decimal(units, places);
}

std::optional<Decimal> decimalOf(const PictureValue &value, int places)
{
    if (const auto *whole = std::get_if<std::int64_t>(&value))
        return Decimal(*whole, 0).withPlaces(places);
    if (const auto *decimal = std::get_if<Decimal>(&value))
        return roundTo(*decimal, places);
    if (const auto *real = std::get_if<double>(&value)) {
        const double scaled = std::round(*real * static_cast<double>(powerOfTen(places)));
        if (!std::isfinite(scaled) || std::fabs(scaled) >= kLargestUnits)
            return std::nullopt;
        return Decimal(static_cast<std::int64_t>(scaled), places);
    }
    const QString text = std::get<QString>(value).trimmed();
    const qsizetype point = std::max(text.lastIndexOf(u'.'), text.lastIndexOf(u','));
    const int decimals = point < 0 ? 0 : static_cast<int>(std::min<qsizetype>(text.size() - point - 1, kMaxPlaces));
    const auto parsed = Decimal::parse(text.toStdString(), decimals);
    return parsed ? roundTo(*parsed, places) : std::nullopt;
}

// A whole number for dates, times and patterns; nullopt for a value with a fraction or no number.
std::optional<std::int64_t> wholeOf(const PictureValue &value)
{
    if (const auto *whole = std::get_if<std::int64_t>(&value))
        return *whole;
    if (const auto *decimal = std::get_if<Decimal>(&value)) {
        const std::int64_t scale = powerOfTen(decimal->places());
        return decimal->units() % scale == 0 ? std::optional(decimal->units() / scale) : std::nullopt;
    }
    if (const auto *real = std::get_if<double>(&value)) {
        const bool whole = std::isfinite(*real) && std::trunc(*real) == *real && std::fabs(*real) < kLargestUnits;
        return whole ? std::optional(static_cast<std::int64_t>(*real)) : std::nullopt;
    }
    bool ok = false;
    const qlonglong number = std::get<QString>(value).trimmed().toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(number) : std::nullopt;
}

bool isBlankValue(const PictureValue &value)
{
    return std::visit([](const auto &v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QString>)
            return v.trimmed().isEmpty();
        else if constexpr (std::is_same_v<T, Decimal>)
            return v.isZero();
        else
            return v == 0;
    }, value);
}

QString dateFormat(QChar separator)
{
    return QStringLiteral("dd") + separator + QStringLiteral("MM") + separator + QStringLiteral("yyyy");
}

QString timeFormat(int style)
{
    return style == kHoursMinutesStyle ? QStringLiteral("hh:mm") : QStringLiteral("hh:mm:ss");
}

bool isPatternPlace(QChar c)
{
    return c == u'#' || c == u'<';
}

} // namespace

QString plainText(const PictureValue &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    if (const auto *whole = std::get_if<std::int64_t>(&value))
        return QString::number(*whole);
    if (const auto *decimal = std::get_if<Decimal>(&value))
        return QString::fromStdString(decimal->toString());
    constexpr int kRealDigits = 15;
    return QString::number(std::get<double>(value), 'g', kRealDigits);
}

std::optional<DisplayPicture> DisplayPicture::fromText(QStringView picture)
{
    QStringView rest = picture;
    if (rest.startsWith(u'@'))
        rest = rest.mid(1);
    if (rest.isEmpty())
        return std::nullopt;
    DisplayPicture result;
    result.mText = picture.toString();
    const QChar letter = rest.front().toLower();
    rest = rest.mid(1);
    bool ok = false;
    if (letter == u's') {
        const Digits width = leadingDigits(rest);
        result.mKind = Kind::Text;
        result.mWidth = width.value;
        ok = width.count == rest.size() && width.value > 0 && width.value <= kMaxWidth;
    } else if (letter == u'n') {
        ok = readNumber(rest, result);
    } else if (letter == u'd') {
        ok = readDate(rest, result);
    } else if (letter == u't') {
        ok = readTime(rest, result);
    } else if (letter == u'p') {
        ok = readPattern(rest, result);
    }
    return ok ? std::optional(result) : std::nullopt;
}

DisplayPicture::DisplayPicture(QStringView picture)
{
    auto read = fromText(picture);
    if (!read)
        throw std::invalid_argument("not a display picture: " + picture.toString().toStdString());
    *this = std::move(*read);
}

bool DisplayPicture::readNumber(QStringView rest, DisplayPicture &picture)
{
    picture.mKind = Kind::Number;
    qsizetype i = 0;
    if (i < rest.size() && rest[i] == u'-') {
        picture.mNegative = true;
        ++i;
    }
    if (i < rest.size() && (rest[i] == u'0' || rest[i] == u'_')) {
        picture.mFill = rest[i] == u'0' ? Fill::Zeros : Fill::Blanks;
        ++i;
    }
    const Digits width = leadingDigits(rest.mid(i));
    if (width.count == 0 || width.value == 0 || width.value > kMaxWidth)
        return false;
    picture.mWidth = width.value;
    i += width.count;
    if (i < rest.size() && rest[i] == u'.') {
        const Digits places = leadingDigits(rest.mid(++i));
        if (places.count == 0 || places.value > kMaxPlaces || picture.mWidth < places.value + 2)
            return false;
        picture.mPlaces = places.value;
        i += places.count;
    }
    if (i < rest.size() && rest[i] == u'~') {
        const qsizetype end = rest.indexOf(u'~', i + 1);
        if (end < 0)
            return false;
        picture.mSuffix = rest.mid(i + 1, end - i - 1).toString();
        i = end + 1;
    }
    if (i < rest.size() && isLetter(rest[i], u'b')) {
        picture.mBlankZero = true;
        ++i;
    }
    return i == rest.size();
}

bool DisplayPicture::readDate(QStringView rest, DisplayPicture &picture)
{
    picture.mKind = Kind::Date;
    picture.mWidth = kDateWidth;
    qsizetype i = rest.startsWith(u'0') ? 1 : 0; // days and months always take two digits
    const Digits style = leadingDigits(rest.mid(i));
    if (style.value != kDayMonthYearStyle)
        return false;
    picture.mStyle = style.value;
    i += style.count;
    picture.mSeparator = QChar(kDefaultDateSeparator);
    if (i < rest.size() && (rest[i] == u'.' || rest[i] == u'/' || rest[i] == u'-'))
        picture.mSeparator = rest[i++];
    if (i < rest.size() && isLetter(rest[i], u'b')) {
        picture.mBlankZero = true;
        ++i;
    }
    return i == rest.size();
}

bool DisplayPicture::readTime(QStringView rest, DisplayPicture &picture)
{
    picture.mKind = Kind::Time;
    qsizetype i = rest.startsWith(u'0') ? 1 : 0; // hours always take two digits
    const Digits style = leadingDigits(rest.mid(i));
    if (style.value != kHoursMinutesStyle && style.value != kHoursMinutesSecondsStyle)
        return false;
    picture.mStyle = style.value;
    picture.mWidth = style.value == kHoursMinutesStyle ? kHoursMinutesWidth : kHoursMinutesSecondsWidth;
    i += style.count;
    if (i < rest.size() && isLetter(rest[i], u'b')) {
        picture.mBlankZero = true;
        ++i;
    }
    return i == rest.size();
}

bool DisplayPicture::readPattern(QStringView rest, DisplayPicture &picture)
{
    picture.mKind = Kind::Pattern;
    if (rest.size() >= 2 && isLetter(rest.back(), u'b') && isLetter(rest[rest.size() - 2], u'p')) {
        picture.mBlankZero = true;
        rest.chop(1);
    }
    if (rest.size() < 2 || !isLetter(rest.back(), u'p'))
        return false;
    rest.chop(1);
    picture.mPattern = rest.toString();
    picture.mWidth = static_cast<int>(rest.size());
    return picture.mWidth <= kMaxWidth;
}

QString DisplayPicture::blanks() const
{
    return QString(mWidth + mSuffix.size(), u' ');
}

QString DisplayPicture::format(const PictureValue &value) const
{
    switch (mKind) {
    case Kind::Text: return formatText(value);
    case Kind::Number: return formatNumber(value);
    case Kind::Date: return formatDate(value);
    case Kind::Time: return formatTime(value);
    case Kind::Pattern: return formatPattern(value);
    }
    return {};
}

QString DisplayPicture::formatText(const PictureValue &value) const
{
    return plainText(value).left(mWidth);
}

// The sign, the digits (grouped or zero-filled) and the decimals of a value with the picture's places.
QString DisplayPicture::numberBody(const Decimal &value) const
{
    const bool negative = value.units() < 0;
    const auto magnitude = negative ? -static_cast<std::uint64_t>(value.units()) : static_cast<std::uint64_t>(value.units());
    const QString digits = QString::number(magnitude).rightJustified(mPlaces + 1, u'0');
    QString whole = digits.left(digits.size() - mPlaces);
    if (mFill == Fill::Grouped) {
        for (qsizetype at = whole.size() - kDigitGroup; at > 0; at -= kDigitGroup)
            whole.insert(at, u',');
    } else if (mFill == Fill::Zeros) {
        const int room = mWidth - (negative ? 1 : 0) - (mPlaces > 0 ? mPlaces + 1 : 0);
        whole = whole.rightJustified(room, u'0');
    }
    QString body = negative ? QStringLiteral("-") + whole : whole;
    if (mPlaces > 0)
        body += u'.' + digits.right(mPlaces);
    return body;
}

QString DisplayPicture::formatNumber(const PictureValue &value) const
{
    const auto decimal = decimalOf(value, mPlaces);
    if (!decimal)
        return overflow() + mSuffix;
    if (mBlankZero && decimal->isZero())
        return blanks();
    const QString body = numberBody(*decimal);
    if (body.size() > mWidth)
        return overflow() + mSuffix;
    return body.rightJustified(mWidth, u' ') + mSuffix;
}

QString DisplayPicture::formatDate(const PictureValue &value) const
{
    const auto day = wholeOf(value);
    if (day && *day == kNoDate)
        return blanks();
    const QDate date = day ? dateFromDayNumber(static_cast<DayNumber>(*day)) : QDate();
    return date.isValid() ? date.toString(dateFormat(mSeparator)) : overflow();
}

QString DisplayPicture::formatTime(const PictureValue &value) const
{
    const auto clock = wholeOf(value);
    if (clock && *clock == kNoTime)
        return blanks();
    const QTime time = clock ? timeFromClock(static_cast<ClockTime>(*clock)) : QTime();
    return time.isValid() ? time.toString(timeFormat(mStyle)) : overflow();
}

QString DisplayPicture::formatPattern(const PictureValue &value) const
{
    const auto places = static_cast<int>(std::count_if(mPattern.begin(), mPattern.end(), isPatternPlace));
    if (places == 0)
        return mPattern;
    if (mBlankZero && isBlankValue(value))
        return blanks();
    QString source;
    if (std::holds_alternative<QString>(value)) {
        source = std::get<QString>(value).leftJustified(places, u' ');
    } else {
        const auto whole = wholeOf(value);
        if (!whole || *whole < 0)
            return overflow();
        source = QString::number(*whole).rightJustified(places, u'0');
    }
    if (source.size() > places)
        return overflow();
    QString shown;
    qsizetype next = 0;
    bool leadingZeros = true;
    for (QChar c : mPattern) {
        if (!isPatternPlace(c)) {
            shown += c;
            continue;
        }
        const QChar digit = source[next++];
        const bool hidden = c == u'<' && leadingZeros && digit == u'0';
        leadingZeros = leadingZeros && hidden;
        shown += hidden ? QChar(u' ') : digit;
    }
    return shown;
}

std::optional<PictureValue> DisplayPicture::parse(const QString &text) const
{
    switch (mKind) {
    case Kind::Text: return PictureValue(text.left(mWidth));
    case Kind::Number: return parseNumber(text);
    case Kind::Date: return parseDate(text);
    case Kind::Time: return parseTime(text);
    case Kind::Pattern: return parsePattern(text);
    }
    return std::nullopt;
}

std::optional<PictureValue> DisplayPicture::parseNumber(const QString &text) const
{
    QString typed = text.trimmed();
    const QString suffix = mSuffix.trimmed();
    if (!suffix.isEmpty() && typed.endsWith(suffix))
        typed = typed.chopped(suffix.size()).trimmed();
    if (typed.isEmpty())
        return PictureValue(Decimal(0, mPlaces));
    // Commas are digit groups only where they stand as groups ("1,234,567.5"); a lone comma among
    // other digits is the decimal comma ("1,5"), never dropped to make 15 of it.
    static const QRegularExpression grouped(QStringLiteral("^[-+]?\\d{1,3}(,\\d{3})+(\\.\\d*)?$"));
    if (mFill == Fill::Grouped && grouped.match(typed).hasMatch())
        typed.remove(u',');
    const auto value = Decimal::parse(typed.toStdString(), mPlaces);
    if (!value || (value->units() < 0 && !mNegative) || numberBody(*value).size() > mWidth)
        return std::nullopt;
    return PictureValue(*value);
}

std::optional<PictureValue> DisplayPicture::parseDate(const QString &text) const
{
    QString typed = text.trimmed();
    typed.replace(mSeparator, u'.');
    const auto day = kovrida::parseDate(typed);
    if (!day)
        return std::nullopt;
    return PictureValue(static_cast<std::int64_t>(*day));
}

std::optional<PictureValue> DisplayPicture::parseTime(const QString &text) const
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return PictureValue(std::int64_t{kNoTime});
    for (int style : {kHoursMinutesSecondsStyle, kHoursMinutesStyle}) {
        const QTime time = QTime::fromString(typed, timeFormat(style));
        if (time.isValid())
            return PictureValue(static_cast<std::int64_t>(clockFromTime(time)));
    }
    return std::nullopt;
}

std::optional<PictureValue> DisplayPicture::parsePattern(const QString &text) const
{
    const auto places = std::count_if(mPattern.begin(), mPattern.end(), isPatternPlace);
    if (places == 0)
        return std::nullopt;
    QString taken;
    for (QChar c : text) {
        const bool literal = mPattern.contains(c) && !isPatternPlace(c);
        if (c != u' ' && !literal)
            taken += c;
    }
    if (taken.size() > places)
        return std::nullopt;
    return PictureValue(taken);
}

std::optional<QString> DisplayPicture::refusal(const QString &text) const
{
    if (mKind != Kind::Date)
        return std::nullopt;
    return dateRefusal(text, mSeparator);
}

QString DisplayPicture::expectation() const
{
    switch (mKind) {
    case Kind::Text:
        return QStringLiteral("текст не длиннее %1 символов").arg(mWidth);
    case Kind::Number: {
        QString words = QStringLiteral("число не длиннее %1 знаков").arg(mWidth);
        words += mPlaces > 0 ? QStringLiteral(", не более %1 знаков после точки").arg(mPlaces) : QStringLiteral(", без дробной части");
        return mNegative ? words : words + QStringLiteral(", не меньше нуля");
    }
    case Kind::Date:
        return QStringLiteral("дата в виде дд%1мм%1гггг").arg(mSeparator);
    case Kind::Time:
        return mStyle == kHoursMinutesStyle ? QStringLiteral("время в виде чч:мм") : QStringLiteral("время в виде чч:мм:сс");
    case Kind::Pattern:
        return QStringLiteral("значение по образцу «%1»").arg(mPattern);
    }
    return {};
}

} // namespace kovrida
