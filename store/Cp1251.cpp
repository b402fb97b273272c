#include "store/Cp1251.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace kovrida {
namespace {

constexpr unsigned kFirstHighByte = 0x80;    // bytes below are ASCII, the same in both sets
constexpr unsigned kFirstCyrillicByte = 0xC0; // А..я take the bytes 0xC0..0xFF in alphabet order
constexpr char16_t kCapitalA = u'А';          // U+0410
constexpr char16_t kSmallYa = u'я';           // U+044F
constexpr std::size_t kOtherCount = kFirstCyrillicByte - kFirstHighByte;
constexpr QChar kUnwritable = u'?';

// The characters of the bytes 0x80..0xBF; 0x98 is unassigned and kept as U+0098.
constexpr std::array<char16_t, kOtherCount> kOtherCharacters = {
    u'Ђ', u'Ѓ', u'‚', u'ѓ', u'„', u'…', u'†', u'‡', u'€', u'‰', u'Љ', u'‹', u'Њ', u'Ќ', u'Ћ', u'Џ',
    u'ђ', u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'\u0098', u'™', u'љ', u'›', u'њ', u'ќ', u'ћ', u'џ',
    u'\u00A0', u'Ў', u'ў', u'Ј', u'¤', u'Ґ', u'¦', u'§', u'Ё', u'©', u'Є', u'«', u'¬', u'\u00AD', u'®', u'Ї',
    u'°', u'±', u'І', u'і', u'ґ', u'µ', u'¶', u'·', u'ё', u'№', u'є', u'»', u'ј', u'Ѕ', u'ѕ', u'ї',
};

using Encoding = std::pair<char16_t, unsigned char>;

// The same characters sorted by code point, for a binary search when encoding.
constexpr std::array<Encoding, kOtherCount> kOtherEncodings = [] {
    std::array<Encoding, kOtherCount> encodings{};
    for (std::size_t i = 0; i < kOtherCount; ++i) {
        encodings[i] = {kOtherCharacters[i], static_cast<unsigned char>(kFirstHighByte + i)};
    }
    std::sort(encodings.begin(), encodings.end());
    return encodings;
}();
static_assert(std::adjacent_find(kOtherEncodings.begin(), kOtherEncodings.end(),
                                 [](const Encoding &a, const Encoding &b) { return a.first == b.first; })
                  == kOtherEncodings.end(),
              "two bytes would encode the same character");

char16_t characterOf(unsigned char byte)
{
    if (byte < kFirstHighByte) {
        return byte;
    }
    if (byte >= kFirstCyrillicByte) {
        return static_cast<char16_t>(kCapitalA + (byte - kFirstCyrillicByte));
    }
    return kOtherCharacters[byte - kFirstHighByte];
}

bool isWritable(QStringView text)
{
    return firstNonCp1251(text) < 0;
}

// The character without its combining marks, when that is writable; "?" otherwise.
QString fitCharacter(QStringView character)
{
    QString base;
    for (const QChar part : character.toString().normalized(QString::NormalizationForm_KD)) {
        if (part.category() != QChar::Mark_NonSpacing) {
            base += part;
        }
    }
    return !base.isEmpty() && isWritable(base) ? base : QString(kUnwritable);
}

} // namespace

std::optional<unsigned char> cp1251Byte(char32_t codePoint)
{
    if (codePoint < kFirstHighByte) {
        return static_cast<unsigned char>(codePoint);
    }
    if (codePoint >= kCapitalA && codePoint <= kSmallYa) {
        return static_cast<unsigned char>(kFirstCyrillicByte + (codePoint - kCapitalA));
    }
    const auto found = std::lower_bound(kOtherEncodings.begin(), kOtherEncodings.end(), codePoint,
                                        [](const Encoding &e, char32_t c) { return e.first < c; });
    if (found == kOtherEncodings.end() || found->first != codePoint) {
        return std::nullopt;
    }
    return found->second;
}

bool isCp1251(char32_t codePoint)
{
    return cp1251Byte(codePoint).has_value();
}

qsizetype firstNonCp1251(QStringView text)
{
    // Every character Windows-1251 writes is a single UTF-16 unit, and a surrogate is never one of
    // them, so looking at units finds the first unwritable character at its first unit.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isCp1251(text[i].unicode())) {
            return i;
        }
    }
    return -1;
}

std::optional<QByteArray> toCp1251(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = cp1251Byte(text[i].unicode());
        if (!byte) {
            return std::nullopt;
        }
        bytes[i] = static_cast<char>(*byte);
    }
    return bytes;
}

QString fromCp1251(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        text[i] = QChar(characterOf(static_cast<unsigned char>(bytes[i])));
    }
    return text;
}

QString fitToCp1251(QStringView text)
{
    if (isWritable(text)) {
        return text.toString();
    }
    QString fitted;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QStringView character = text.mid(at, length);
        fitted += isWritable(character) ? character.toString() : fitCharacter(character);
        at += length;
    }
    return fitted;
}

} // namespace kovrida
