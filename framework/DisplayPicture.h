#pragma once

#include "store/Decimal.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <variant>

namespace kovrida {

// A value a picture shows or reads: a whole number (also a day number or a clock time), an exact
// decimal, a real number or a text.
using PictureValue = std::variant<std::int64_t, Decimal, double, QString>;

// The value without a picture: a text as it is, numbers in digits with a point ("1234.56").
QString plainText(const PictureValue &value);

// How a value is shown in lists, forms, reports and files, and how an edit field reads it back. The
// notation (an optional "@", then a letter; letter case does not matter):
//   "s20"            text, cut to 20 characters;
//   "n-17.2b"        number: "-" lets it be negative, "0" pads with leading zeros, "_" pads with
//                    blanks and does not group digits (otherwise thousands are grouped with commas),
//                    then the total width and "." with the number of decimals; "~ руб.~" is text shown
//                    after the number; a final "b" shows zero as blanks;
//   "d6." / "d06.b"  date dd.mm.yyyy (the character after the digits separates the parts, "/" when
//                    none is given); "b" and a date of 0 show blanks;
//   "t04" / "t1"     time hh:mm:ss / hh:mm; a time of 0 shows blanks;
//   "@P###-##P"      pattern: each "#" takes the next digit of the value, "<" too but shows a leading
//                    zero as a blank, every other character is shown as it is ("@PНет правP" shows
//                    "Нет прав" whatever the value); "b" after the closing "P" blanks a zero or empty value.
// Numbers, times and patterns come out padded with blanks to their width; a number that does not fit
// its width shows "#" in every place rather than a wrong value. A negative number always shows its
// minus sign.
class DisplayPicture {
public:
    enum class Kind { Text, Number, Date, Time, Pattern };

    // The picture written in `picture`; nullopt when it is not a picture of this notation.
    static std::optional<DisplayPicture> fromText(QStringView picture);
    // The same for pictures written in the program; throws std::invalid_argument for a bad one.
    explicit DisplayPicture(QStringView picture);

    Kind kind() const { return mKind; }
    const QString &text() const { return mText; }
    // Characters the value takes (the text after a number not counted).
    int width() const { return mWidth; }
    int places() const { return mPlaces; }
    // Numbers line up on the right, everything else on the left.
    bool alignsRight() const { return mKind == Kind::Number; }

    QString format(const PictureValue &value) const;

    // Reads what the user typed into an edit field with this picture: a Decimal with the picture's
    // places for numbers, a day number for dates (0 for a blank field), a clock time for times, the
    // text cut to the width for texts, the digits for patterns. nullopt when the text does not read
    // (a negative number where "-" is missing, a number too wide, more decimals than the picture
    // has, an impossible date) or the picture takes nothing (a pattern without "#").
    std::optional<PictureValue> parse(const QString &text) const;

    // What the picture accepts, in words for the user: "дата в виде дд.мм.гггг".
    QString expectation() const;
    // Why `text` does not read, where the picture can say more than expectation(): a date that does
    // not exist ("31.02.2026"). nullopt otherwise.
    std::optional<QString> refusal(const QString &text) const;

private:
    enum class Fill { Grouped, Zeros, Blanks };

    DisplayPicture() = default;

    QString formatNumber(const PictureValue &value) const;
    QString formatDate(const PictureValue &value) const;
    QString formatTime(const PictureValue &value) const;
    QString formatText(const PictureValue &value) const;
    QString formatPattern(const PictureValue &value) const;
    QString numberBody(const Decimal &value) const;
    QString blanks() const;
    QString overflow() const { return QString(mWidth, u'#'); }

    std::optional<PictureValue> parseNumber(const QString &text) const;
    std::optional<PictureValue> parseDate(const QString &text) const;
    std::optional<PictureValue> parseTime(const QString &text) const;
    std::optional<PictureValue> parsePattern(const QString &text) const;

    // Read the part of a picture after its letter into `picture`; false when it is not well formed.
    static bool readNumber(QStringView rest, DisplayPicture &picture);
    static bool readDate(QStringView rest, DisplayPicture &picture);
    static bool readTime(QStringView rest, DisplayPicture &picture);
    static bool readPattern(QStringView rest, DisplayPicture &picture);

    QString mText;
    Kind mKind = Kind::Text;
    int mWidth = 0;
    int mPlaces = 0;
    bool mNegative = false;     // "-": negative numbers may be typed
    Fill mFill = Fill::Grouped;
    QString mSuffix;            // "~text~" after a number
    bool mBlankZero = false;    // final "b"
    int mStyle = 0;             // date and time styles: the digits after "d" or "t"
    QChar mSeparator;           // date parts
    QString mPattern;           // between "@P" and "P"
};

} // namespace kovrida
