/*
 * Checks the Windows-1251 conversions against the C library's iconv table: each of the 256 bytes
 * must decode to the character iconv gives and encode back to the same byte. Text holding a
 * character outside the code page is refused, and firstNonCp1251 gives its UTF-16 index.
 * fitToCp1251 replaces such a character with its letter without the accent, or with one question
 * mark.
 */
#include "store/Cp1251.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <array>
#include <cstdint>

namespace kovrida {
namespace {

constexpr int kByteCount = 256;
// For this byte the expected character is the code point of the same value, not what iconv gives.
constexpr unsigned char kUnassignedByte = 0x98;

// What the C library's own Windows-1251 table says a byte is; 0 when it does not know the byte.
char32_t libraryCharacterOf(unsigned char byte)
{
    // A converter is opened per call. EXPECT is used rather than ASSERT because gtest's ASSERT
    // only works in functions returning void.
    const iconv_t converter = iconv_open("UTF-32LE", "CP1251");
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
    char in = static_cast<char>(byte);
    std::array<unsigned char, 4> out{};
    char *inPointer = &in;
    auto *outPointer = reinterpret_cast<char *>(out.data());
    size_t inLeft = 1;
    size_t outLeft = out.size();
    // iconv gives (size_t)-1 when it cannot convert the byte, and the function then returns 0.
    const size_t converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<size_t>(-1)) {
        return 0;
    }
    // The output is little-endian UTF-32, so the lowest byte comes first: bytes 0x10, 0x04, 0, 0
    // give 0x0410.
    return out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
}

TEST(Cp1251, EveryByteDecodesAsTheStandardTableSaysAndEncodesBack)
{
    QByteArray allBytes;
    for (int byte = 0; byte < kByteCount; ++byte) {
        allBytes.append(static_cast<char>(byte));
    }
    const QString text = fromCp1251(allBytes);
    ASSERT_EQ(text.size(), kByteCount);
    for (int byte = 0; byte < kByteCount; ++byte) {
        SCOPED_TRACE(byte);
        const char32_t expected = byte == kUnassignedByte ? U'\u0098' : libraryCharacterOf(byte);
        EXPECT_EQ(char32_t(text[byte].unicode()), expected);
        EXPECT_TRUE(isCp1251(expected));
    }
    // toCp1251 returns an optional; equality with allBytes means all 256 bytes come back
    // unchanged.
    EXPECT_EQ(toCp1251(text), allBytes);
}

TEST(Cp1251, RefusesTextItCannotWrite)
{
    struct Case { const char16_t *text; qsizetype firstBad; const char *bytes; };
    const Case cases[] = {
        {u"", -1, ""},
        {u"Оплата 5€, №12 «Заря»", -1, "\xCE\xEF\xEB\xE0\xF2\xE0 5\x88, \xB9" "12 \xAB\xC7\xE0\xF0\xFF\xBB"},
        {u"Ёж, ёж, Її, Ўў, Ґґ", -1, "\xA8\xE6, \xB8\xE6, \xAF\xBF, \xA1\xA2, \xA5\xB4"},
        {u"Привет 😀", 7, nullptr},
        {u"中", 0, nullptr},
        {u"ab\xD800" u"c", 2, nullptr}, // a lone surrogate
        {u"\u0400", 0, nullptr},        // Ѐ: Cyrillic, but not in Windows-1251
        {u"x\uFFFD", 1, nullptr},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        // -1 means every character can be written. The index counts UTF-16 units: in "Привет 😀"
        // the space is unit 6 and the emoji starts at 7.
        EXPECT_EQ(firstNonCp1251(text), c.firstBad);
        const auto bytes = toCp1251(text);
        // toCp1251 gives no value exactly when some character is refused.
        ASSERT_EQ(bytes.has_value(), c.bytes != nullptr);
        if (bytes) {
            EXPECT_EQ(*bytes, QByteArray(c.bytes));
        }
    }
    EXPECT_TRUE(isCp1251(U'€'));
    EXPECT_FALSE(isCp1251(U'😀'));
    EXPECT_FALSE(isCp1251(U'中'));
}

TEST(Cp1251, FitsForeignLettersByDroppingTheirAccentsOrAsQuestionMarks)
{
    struct Case { const char16_t *text; const char16_t *fitted; };
    const Case cases[] = {
        {u"ООО «Ёлка» № 5", u"ООО «Ёлка» № 5"}, // writable text stays as it is
        {u"Café", u"Cafe"},
        {u"Ӯрта банк", u"Урта банк"},            // a Cyrillic letter with a macron
        {u"Ҳамкор", u"?амкор"},                  // no accent to drop
        {u"a😀b", u"a?b"},                       // a character beyond the BMP is one "?"
        {u"x\xD800", u"x?"},                    // a lone surrogate
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(fitToCp1251(text), QString::fromUtf16(c.fitted));
    }
}

} // namespace
} // namespace kovrida
