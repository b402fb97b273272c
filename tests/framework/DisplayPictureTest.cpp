#include "framework/DisplayPicture.h"

#include "store/Dates.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kovrida {

inline void PrintTo(const Decimal &value, std::ostream *out)
{
    *out << value.toString() << " (" << value.places() << " places)";
}

inline void PrintTo(const PictureValue &value, std::ostream *out)
{
    std::visit([out](const auto &v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QString>)
            PrintTo(v, out);
        else if constexpr (std::is_same_v<T, Decimal>)
            PrintTo(v, out);
        else
            *out << v;
    }, value);
}

namespace {

using namespace Qt::Literals::StringLiterals;

// 29.02.2024 and 12:34:56
constexpr DayNumber kLeapDay = 81512;
constexpr ClockTime kAfterNoon = (12 * 3600 + 34 * 60 + 56) * 100 + 1;

QString blanks(int count)
{
    return QString(count, u' ');
}

TEST(DisplayPicture, FormatsValues)
{
    struct Case { const char *picture; PictureValue value; QString shown; };
    const Case cases[] = {
        // numbers: grouping, fill, sign, width, suffix and blank zero
        {"n-17.2b", money(123456789), u"     1,234,567.89"_s},
        {"n-17.2b", money(0), blanks(17)},
        {"n-17.2b", money(-150), u"            -1.50"_s},
        {"n17.2", money(-150), u"            -1.50"_s},
        {"n17.2", money(0), u"             0.00"_s},
        {"n12", std::int64_t{1234567}, u"   1,234,567"_s},
        {"n_6", std::int64_t{123}, u"   123"_s},
        {"n_6", std::int64_t{1234567}, u"######"_s},
        {"n9.2", money(123456789), u"#########"_s},
        {"n09", std::int64_t{123}, u"000000123"_s},
        {"n010.2", money(-12345), u"-000123.45"_s},
        {"n02b", std::int64_t{5}, u"05"_s},
        {"n02b", std::int64_t{0}, u"  "_s},
        {"n_18.2", money(150000), u"           1500.00"_s},
        {"n_4b", std::int64_t{0}, blanks(4)},
        {"n1", std::int64_t{7}, u"7"_s},
        {"N3", std::int64_t{42}, u" 42"_s},
        {"n24.2~ руб.~b", money(123456), u"                1,234.56 руб."_s},
        {"n24.2~ руб.~b", money(0), blanks(29)},
        {"n-22.2~ руб.~b", money(-5), u"                 -0.05 руб."_s},
        {"n9.2", Decimal(12345, 3), u"    12.35"_s},
        {"n9.2", Decimal(-12345, 3), u"   -12.35"_s},
        {"n9.2", Decimal(12344, 3), u"    12.34"_s},
        {"n_10", 2.5, u"         3"_s},
        {"n_10.1", u"17.25"_s, u"      17.3"_s},
        // dates and times
        {"d6.", std::int64_t{kLeapDay}, u"29.02.2024"_s},
        {"d06.b", std::int64_t{kLeapDay}, u"29.02.2024"_s},
        {"@d6.b", std::int64_t{kNoDate}, blanks(10)},
        {"d6.", std::int64_t{kNoDate}, blanks(10)},
        {"@d6", std::int64_t{kLeapDay}, u"29/02/2024"_s},
        {"d6-", std::int64_t{kLeapDay}, u"29-02-2024"_s},
        {"d6.", std::int64_t{3000000}, u"##########"_s},
        {"t04", std::int64_t{kAfterNoon}, u"12:34:56"_s},
        {"t04b", std::int64_t{kNoTime}, blanks(8)},
        {"t1", std::int64_t{kAfterNoon}, u"12:34"_s},
        // text
        {"s5", u"Ромашка"_s, u"Ромаш"_s},
        {"@s20", u"ООО «Ромашка»"_s, u"ООО «Ромашка»"_s},
        {"s10", std::int64_t{42}, u"42"_s},
        // patterns
        {"@P### # ## ##### ## #### ###Pb", u"18210102010011000110"_s, u"182 1 01 02010 01 1000 110"_s},
        {"@P### # ## ##### ## #### ###Pb", u""_s, blanks(26)},
        {"@P<<#-##P", std::int64_t{5}, u"  0-05"_s},
        {"@P###-##P", std::int64_t{1234567}, u"######"_s},
        {"@PНет правP", money(123456), u"Нет прав"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(DisplayPicture(QString::fromUtf8(c.picture)).format(c.value), c.shown);
    }
}

TEST(DisplayPicture, ReadsWhatIsTyped)
{
    struct Case { const char *picture; QString typed; std::optional<PictureValue> value; };
    const Case cases[] = {
        {"n-17.2b", u"1,234,567.89"_s, money(123456789)},
        {"n-17.2b", u"  -1.5 "_s, money(-150)},
        {"n-17.2b", u""_s, money(0)},
        {"n17.2", u"-1.5"_s, std::nullopt},            // the picture has no minus
        {"n17.2", u"1,5"_s, money(150)},               // a decimal comma, not fifteen
        {"n17.2", u"1,500"_s, money(150000)},          // a group of thousands
        {"n17.2", u"1.234"_s, std::nullopt},           // more decimals than the picture has
        {"n_6", u"1234567"_s, std::nullopt},           // wider than the picture
        {"n_6", u"12a"_s, std::nullopt},
        {"n_6", u"120"_s, Decimal(120, 0)},
        {"n-24.2~ руб.~b", u"12.30 руб."_s, money(1230)},
        {"d6.", u"29.02.2024"_s, std::int64_t{kLeapDay}},
        {"d6.b", u"  "_s, std::int64_t{kNoDate}},
        {"d6.", u"30.02.2024"_s, std::nullopt},
        {"@d6", u"29/02/2024"_s, std::int64_t{kLeapDay}},
        {"t04", u"12:34:56"_s, std::int64_t{kAfterNoon}},
        {"t04", u"12:34"_s, std::int64_t{clockFromTime(QTime(12, 34))}},
        {"t04", u"25:00"_s, std::nullopt},
        {"s5", u"Ромашка"_s, u"Ромаш"_s},
        {"@P### # ## ##### ## #### ###Pb", u"182 1 01 02010 01 1000 110"_s, u"18210102010011000110"_s},
        {"@P###-##P", u"123456"_s, std::nullopt},
        {"@PНет правP", u"Нет прав"_s, std::nullopt},  // nothing to type
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " <- " + c.typed.toStdString());
        const auto value = DisplayPicture(QString::fromUtf8(c.picture)).parse(c.typed);
        EXPECT_EQ(value, c.value);
    }
}

TEST(DisplayPicture, ReadsBackWhatItShows)
{
    const char *pictures[] = {"n-17.2b", "n17.2", "n_18.2", "n010.2", "n-24.2~ руб.~b"};
    const Decimal values[] = {money(0), money(1), money(99999), money(123456789), money(-4200)};
    for (const char *text : pictures) {
        const DisplayPicture picture(QString::fromUtf8(text));
        for (const Decimal &value : values) {
            SCOPED_TRACE(std::string(text) + " " + value.toString());
            const QString shown = picture.format(value);
            if (shown.contains(u'#'))
                continue;
            const auto read = picture.parse(shown);
            const bool negativeRefused = value.units() < 0 && !picture.text().contains(u'-');
            const auto expected = negativeRefused ? std::nullopt : std::optional(PictureValue(*value.withPlaces(picture.places())));
            EXPECT_EQ(read, expected) << shown.toStdString();
        }
    }
}

TEST(DisplayPicture, RefusesWhatIsNoPicture)
{
    const char *bad[] = {"", "@", "x20", "s", "s0", "s20x", "n", "n-", "n0", "n5.", "n3.2", "n10~руб.", "n10bx",
                         "d5.", "d6x", "d", "t2", "t04x", "@PP", "@P##", "n2000"};
    for (const char *text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DisplayPicture::fromText(QString::fromUtf8(text)));
        EXPECT_THROW(DisplayPicture(QString::fromUtf8(text)), std::invalid_argument);
    }
}

TEST(DisplayPicture, DescribesWhatItAccepts)
{
    struct Case { const char *picture; QString words; };
    const Case cases[] = {
        {"@s40", u"текст не длиннее 40 символов"_s},
        {"n-17.2b", u"число не длиннее 17 знаков, не более 2 знаков после точки"_s},
        {"n_6", u"число не длиннее 6 знаков, без дробной части, не меньше нуля"_s},
        {"@d6.b", u"дата в виде дд.мм.гггг"_s},
        {"t04", u"время в виде чч:мм:сс"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DisplayPicture(QString::fromUtf8(c.picture)).expectation(), c.words) << c.picture;
}

TEST(DisplayPicture, SaysWhyATypedDateIsNoDate)
{
    struct Case { const char *picture; QString typed; std::optional<QString> why; };
    const Case cases[] = {
        {"d6.", u"29.02.2024"_s, std::nullopt},
        {"d6.", u""_s, std::nullopt},
        {"d6.", u"29.02.2023"_s, u" Даты 29.02.2023 не существует: в этом месяце дни с 01.02.2023 по 28.02.2023.| Введите существующую дату."_s},
        {"d6.", u"31.04.2026"_s, u" Даты 31.04.2026 не существует: в этом месяце дни с 01.04.2026 по 30.04.2026.| Введите существующую дату."_s},
        {"d6.", u"00.01.2026"_s, u" Даты 00.01.2026 не существует: в этом месяце дни с 01.01.2026 по 31.01.2026.| Введите существующую дату."_s},
        {"@d6", u"31/02/2026"_s, u" Даты 31/02/2026 не существует: в этом месяце дни с 01/02/2026 по 28/02/2026.| Введите существующую дату."_s},
        {"d6.", u"12.13.2026"_s, u" Даты 12.13.2026 не существует: месяца с номером 13 нет, месяцы идут с 01 по 12.| Введите существующую дату."_s},
        {"d6.", u"01.01.1800"_s, u" Дата 01.01.1800 вне допустимых пределов: с 01.01.1801 по 31.12.9999.| Введите другую дату."_s},
        {"d6.", u"12.03.20"_s, u" Дата «12.03.20» введена не полностью.| Введите дату в виде дд.мм.гггг."_s},
        {"n_6", u"31.02.2026"_s, std::nullopt}, // other pictures say what they expect instead
    };
    for (const auto &c : cases)
        EXPECT_EQ(DisplayPicture(QString::fromUtf8(c.picture)).refusal(c.typed), c.why) << c.picture << " " << c.typed.toStdString();
}

} // namespace
} // namespace kovrida
