#include "store/RussianCollation.h"

#include "store/Cp1251.h"

#include <SQLiteCpp/Exception.h>

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kovrida {
namespace {

// The alphabets in dictionary order, small letters and their capitals at the same places; the
// Latin letters come before the Cyrillic ones.
struct Alphabet {
    std::u16string_view small;
    std::u16string_view capital;
};
constexpr std::array<Alphabet, 2> kAlphabets = {{
    {u"abcdefghijklmnopqrstuvwxyz", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {u"абвгґдђѓеёєжзѕиіїйјкќлљмнњопрстћуўфхцчџшщъыьэюя", u"АБВГҐДЂЃЕЁЄЖЗЅИІЇЙЈКЌЛЉМНЊОПРСТЋУЎФХЦЧЏШЩЪЫЬЭЮЯ"},
}};
static_assert(kAlphabets[0].small.size() == kAlphabets[0].capital.size());
static_assert(kAlphabets[1].small.size() == kAlphabets[1].capital.size());
// ё takes the first-level weight of е, the letter before it, and sorts after it only at the second.
constexpr char16_t kSmallYo = u'ё';

constexpr std::size_t kByteCount = 256;
constexpr char16_t kLastC0Control = 0x1F;
constexpr char16_t kDelete = 0x7F;
constexpr char16_t kLastC1Control = 0x9F;
constexpr unsigned char kFirstNonAscii = 0x80;
constexpr char32_t kReplacement = 0xFFFD;
// Characters Windows-1251 cannot write weigh their code point plus this, after every byte's weight.
constexpr std::uint32_t kBeyondCp1251 = kByteCount;

struct Weights {
    std::uint32_t primary = 0;
    std::uint8_t secondary = 0; // 1 for ё/Ё
    std::uint8_t tertiary = 0;  // 1 for a capital letter
};

enum class CharClass { Control, Blank, Symbol, Digit, Letter };

CharClass classOf(char16_t c)
{
    if (c <= kLastC0Control || (c >= kDelete && c <= kLastC1Control)) {
        return CharClass::Control;
    }
    if (c == u' ') {
        return CharClass::Blank;
    }
    if (c >= u'0' && c <= u'9') {
        return CharClass::Digit;
    }
    for (const Alphabet &alphabet : kAlphabets) {
        if (alphabet.small.find(c) != std::u16string_view::npos
            || alphabet.capital.find(c) != std::u16string_view::npos) {
            return CharClass::Letter;
        }
    }
    return CharClass::Symbol;
}

// The weights of the 256 Windows-1251 characters, built once.
class WeightTable {
public:
    WeightTable();

    Weights ofAscii(unsigned char c) const { return mByByte[c]; }

    Weights of(char32_t codePoint) const
    {
        if (const auto byte = cp1251Byte(codePoint)) {
            return mByByte[*byte];
        }
        return {kBeyondCp1251 + codePoint};
    }

private:
    void weighInCodeOrder(const QString &characters, CharClass wanted);
    void weighAlphabet(const Alphabet &alphabet);

    std::array<Weights, kByteCount> mByByte{};
    std::uint32_t mNextPrimary = 0;
};

WeightTable::WeightTable()
{
    QByteArray allBytes(kByteCount, Qt::Uninitialized);
    for (std::size_t i = 0; i < kByteCount; ++i) {
        allBytes[i] = static_cast<char>(i);
    }
    const QString characters = fromCp1251(allBytes);
    weighInCodeOrder(characters, CharClass::Control);
    weighInCodeOrder(characters, CharClass::Blank);
    weighInCodeOrder(characters, CharClass::Symbol);
    weighInCodeOrder(characters, CharClass::Digit);
    for (const Alphabet &alphabet : kAlphabets) {
        weighAlphabet(alphabet);
    }
}

void WeightTable::weighInCodeOrder(const QString &characters, CharClass wanted)
{
    for (qsizetype byte = 0; byte < characters.size(); ++byte) {
        if (classOf(characters[byte].unicode()) == wanted) {
            mByByte[byte] = {mNextPrimary++};
        }
    }
}

void WeightTable::weighAlphabet(const Alphabet &alphabet)
{
    for (std::size_t i = 0; i < alphabet.small.size(); ++i) {
        const Weights small = alphabet.small[i] == kSmallYo ? Weights{mNextPrimary - 1, 1, 0} : Weights{mNextPrimary++};
        Weights capital = small;
        capital.tertiary = 1;
        mByByte[cp1251Byte(alphabet.small[i]).value()] = small;
        mByByte[cp1251Byte(alphabet.capital[i]).value()] = capital;
    }
}

const WeightTable &weightTable()
{
    static const WeightTable table;
    return table;
}

// Reads the UTF-8 character at text[pos] and moves pos past it. A byte that does not start a valid,
// shortest-form sequence of a scalar value reads as U+FFFD and is passed alone.
char32_t readCharacter(std::string_view text, std::size_t &pos)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos);
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;  // the range of the byte after the lead: no overlong forms,
    unsigned char high = 0xBF; // no surrogates, nothing past U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    }
    if (length == 0 || text.size() - pos < length) {
        ++pos;
        return lead < kFirstNonAscii ? lead : kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(pos + i);
        if (next < low || next > high) {
            ++pos;
            return kReplacement;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    pos += length;
    return codePoint;
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Is the byte at pos a UTF-8 continuation byte (10xxxxxx)?
bool continuesAt(std::string_view text, std::size_t pos)
{
    return pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80;
}

// The length of the bytes both texts begin with, cut back to where a character starts in both, so
// that reading resumes in step. Every byte other than a continuation byte starts a character.
std::size_t sameStartLength(std::string_view a, std::string_view b)
{
    std::size_t length = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    while (length > 0 && (continuesAt(a, length) || continuesAt(b, length))) {
        --length;
    }
    return length;
}

int signOf(int difference)
{
    return (difference > 0) - (difference < 0);
}

// What the second and third levels say, each decided at the first place where it differs; they
// count only when the first level finds the texts equal.
class LaterLevels {
public:
    void note(const Weights &a, const Weights &b)
    {
        if (mSecondary == 0) {
            mSecondary = signOf(a.secondary - b.secondary);
        }
        if (mTertiary == 0) {
            mTertiary = signOf(a.tertiary - b.tertiary);
        }
    }

    int result(CaseRule rule) const
    {
        return mSecondary != 0 || rule == CaseRule::Insensitive ? mSecondary : mTertiary;
    }

private:
    int mSecondary = 0;
    int mTertiary = 0;
};

template <CaseRule Rule>
int collate(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    return compareRussian(std::string_view(static_cast<const char *>(a), static_cast<std::size_t>(lengthA)),
                          std::string_view(static_cast<const char *>(b), static_cast<std::size_t>(lengthB)), Rule);
}

using Collate = int (*)(void *, int, const void *, int, const void *);

void registerCollation(sqlite3 *db, const char *name, Collate compare)
{
    const int result = sqlite3_create_collation_v2(db, name, SQLITE_UTF8, nullptr, compare, nullptr);
    if (result != SQLITE_OK) {
        throw SQLite::Exception(db, result);
    }
}

} // namespace

int compareRussian(std::string_view a, std::string_view b, CaseRule rule) noexcept
{
    const WeightTable &table = weightTable();
    a = withoutTrailingBlanks(a);
    b = withoutTrailingBlanks(b);
    LaterLevels later;
    // Equal characters weigh nothing at any level, so a common beginning can be passed at once.
    std::size_t i = sameStartLength(a, b);
    std::size_t j = i;
    while (i < a.size() && j < b.size()) {
        const auto byteA = static_cast<unsigned char>(a[i]);
        const auto byteB = static_cast<unsigned char>(b[j]);
        Weights weightsA;
        Weights weightsB;
        if (byteA < kFirstNonAscii && byteB < kFirstNonAscii) {
            ++i;
            ++j;
            if (byteA == byteB) {
                continue;
            }
            weightsA = table.ofAscii(byteA);
            weightsB = table.ofAscii(byteB);
        } else {
            weightsA = table.of(readCharacter(a, i));
            weightsB = table.of(readCharacter(b, j));
        }
        if (weightsA.primary != weightsB.primary) {
            return weightsA.primary < weightsB.primary ? -1 : 1;
        }
        later.note(weightsA, weightsB);
    }
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    return later.result(rule);
}

namespace {

// A primary weight below this is written as one byte (the weight plus one, so never zero); a larger
// one as kWidePrimary and three bytes of the weight, after every one-byte weight.
constexpr std::uint32_t kNarrowPrimaries = 0xFE;
constexpr unsigned char kWidePrimary = 0xFF;
constexpr char kLevelEnd = 0;

void appendPrimary(QByteArray &key, std::uint32_t primary)
{
    if (primary < kNarrowPrimaries) {
        key.append(static_cast<char>(primary + 1));
        return;
    }
    key.append(static_cast<char>(kWidePrimary));
    key.append(static_cast<char>((primary >> 16) & 0xFF));
    key.append(static_cast<char>((primary >> 8) & 0xFF));
    key.append(static_cast<char>(primary & 0xFF));
}

} // namespace

QByteArray russianSortKey(std::string_view text, CaseRule rule)
{
    const WeightTable &table = weightTable();
    text = withoutTrailingBlanks(text);
    QByteArray primary;
    QByteArray secondary;
    QByteArray tertiary;
    for (std::size_t i = 0; i < text.size();) {
        const Weights weights = table.of(readCharacter(text, i));
        appendPrimary(primary, weights.primary);
        secondary.append(static_cast<char>(weights.secondary + 1));
        tertiary.append(static_cast<char>(weights.tertiary + 1));
    }
    QByteArray key = primary + kLevelEnd + secondary;
    if (rule == CaseRule::Sensitive)
        key += kLevelEnd + tertiary;
    return key;
}

void registerRussianCollations(sqlite3 *db)
{
    registerCollation(db, kRussianCollation, &collate<CaseRule::Sensitive>);
    registerCollation(db, kRussianNoCaseCollation, &collate<CaseRule::Insensitive>);
}

} // namespace kovrida
