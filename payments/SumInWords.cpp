#include "payments/SumInWords.h"

#include "payments/Kopecks.h"

#include <array>
#include <cstdint>

namespace kovrida {

namespace {

// Whole roubles from which there is no word for the group of digits.
constexpr std::int64_t kRoublesWithoutWords = 1'000'000'000'000;
constexpr int kGroupBase = 1000;
constexpr int kHundred = 100;
constexpr int kTen = 10;
// Lower-case Cyrillic а–я lie this far above their capitals А–Я.
constexpr char16_t kCyrillicCaseOffset = u'а' - u'А';

// The three forms of a noun after a number: один рубль, два рубля, пять рублей.
enum class Plural { One, Few, Many };

Plural pluralOf(std::int64_t n)
{
    const std::int64_t lastTwo = n % kHundred;
    const std::int64_t last = n % kTen;
    if (lastTwo > kTen && lastTwo < 2 * kTen)
        return Plural::Many;
    if (last == 1)
        return Plural::One;
    if (last >= 2 && last <= 4)
        return Plural::Few;
    return Plural::Many;
}

struct GroupName {
    QStringView stem;
    std::array<QStringView, 3> endings; // by Plural
};

// By group of three digits, from the right: roubles, thousands, millions, billions.
constexpr std::array<GroupName, 4> kGroupNames {{
    {u"рубл", {u"ь", u"я", u"ей"}},
    {u"тысяч", {u"а", u"и", u""}},
    {u"миллион", {u"", u"а", u"ов"}},
    {u"миллиард", {u"", u"а", u"ов"}},
}};
constexpr int kThousandsGroup = 1;

constexpr std::array<QStringView, 10> kUnits {
    u"", u"один", u"два", u"три", u"четыре", u"пять", u"шесть", u"семь", u"восемь", u"девять"};
// Тысяча is feminine: одна тысяча, две тысячи.
constexpr std::array<QStringView, 10> kThousandUnits {
    u"", u"одна", u"две", u"три", u"четыре", u"пять", u"шесть", u"семь", u"восемь", u"девять"};
constexpr std::array<QStringView, 10> kTens {
    u"", u"десять", u"двадцать", u"тридцать", u"сорок", u"пятьдесят", u"шестьдесят", u"семьдесят",
    u"восемьдесят", u"девяносто"};
constexpr std::array<QStringView, 10> kTeens {
    u"десять", u"одиннадцать", u"двенадцать", u"тринадцать", u"четырнадцать", u"пятнадцать",
    u"шестнадцать", u"семнадцать", u"восемнадцать", u"девятнадцать"};
constexpr std::array<QStringView, 10> kHundreds {
    u"", u"сто", u"двести", u"триста", u"четыреста", u"пятьсот", u"шестьсот", u"семьсот", u"восемьсот",
    u"девятьсот"};
constexpr std::array<QStringView, 3> kKopeckEndings {u"йка", u"йки", u"ек"};

void appendWord(QString &text, QStringView word)
{
    if (word.isEmpty())
        return;
    if (!text.isEmpty())
        text += u' ';
    text += word;
}

// Appends one group of three digits in words followed by its name; a zero group adds nothing
// but the word for roubles, which is always written.
void appendGroup(QString &text, int value, std::size_t group)
{
    const int units = value % kTen;
    const int tens = value / kTen % kTen;
    appendWord(text, kHundreds[value / kHundred]);
    if (tens == 1) {
        appendWord(text, kTeens[units]);
    } else {
        appendWord(text, kTens[tens]);
        appendWord(text, group == kThousandsGroup ? kThousandUnits[units] : kUnits[units]);
    }
    if (value == 0 && group > 0)
        return;
    const GroupName &name = kGroupNames[group];
    appendWord(text, name.stem);
    text += name.endings[static_cast<std::size_t>(pluralOf(value))];
}

QString roublesInWords(std::int64_t roubles)
{
    if (roubles == 0)
        return QStringLiteral(u"Ноль рублей");
    std::array<int, kGroupNames.size()> groups {};
    std::size_t highest = 0;
    for (std::size_t g = 0; roubles > 0; ++g, roubles /= kGroupBase) {
        groups[g] = static_cast<int>(roubles % kGroupBase);
        highest = g;
    }
    QString text;
    for (std::size_t g = highest + 1; g-- > 0;)
        appendGroup(text, groups[g], g);
    return text;
}

void appendKopecks(QString &text, int kopecks)
{
    text += u' ';
    text += kopecksInFigures(kopecks);
    text += QStringLiteral(u" копе");
    text += kKopeckEndings[static_cast<std::size_t>(pluralOf(kopecks))];
}

void capitalise(QString &text)
{
    const QChar first = text.front();
    if (first >= u'а' && first <= u'я')
        text.front() = QChar(static_cast<char16_t>(first.unicode() - kCyrillicCaseOffset));
}

} // namespace

QString SumInWords(const Decimal &amount, const WordsOptions &options)
{
    const auto kopecks = toKopecks(amount);
    if (!kopecks || *kopecks <= 0 || *kopecks / kKopecksPerRouble >= kRoublesWithoutWords)
        return {};
    const int kopeckPart = static_cast<int>(*kopecks % kKopecksPerRouble);
    QString text = roublesInWords(*kopecks / kKopecksPerRouble);
    if (!(options.omitZeroKopecks && kopeckPart == 0))
        appendKopecks(text, kopeckPart);
    if (!options.omitFullStop)
        text += u'.';
    capitalise(text);
    return text;
}

} // namespace kovrida
